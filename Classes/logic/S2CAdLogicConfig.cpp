/*
 * Carries the ad level and the scheduling record in one flat message. The level has its own key,
 * while the record is pushed without one, so its keys must not clash with enableAdAtLevel.
 */
#include "logic/S2CAdLogicConfig.h"

#include "kzq/core/JsonStream.h"
#include "logic/MessageTypes.h"

S2CAdLogicConfig::S2CAdLogicConfig() : kzq::Protocol(kS2CAdLogicConfig) {}

kzq::Protocol* S2CAdLogicConfig::create() { return new S2CAdLogicConfig(); }

void S2CAdLogicConfig::encode(kzq::JsonStream& stream) const {
    kzq::Protocol::encode(stream);
    stream.push("enableAdAtLevel", enableAdAtLevel);
    stream.push(config);
}

void S2CAdLogicConfig::decode(const kzq::JsonStream& stream) {
    kzq::Protocol::decode(stream);
    stream.pop("enableAdAtLevel", enableAdAtLevel);
    stream.pop(config);
}
