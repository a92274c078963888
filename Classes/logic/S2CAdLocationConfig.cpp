/*
 * Wraps one ad location's record as a protocol message whose type id is set on construction.
 * create returns a new heap object and keeps no pointer to it.
 */
#include "logic/S2CAdLocationConfig.h"

#include "kzq/core/JsonStream.h"
#include "logic/MessageTypes.h"

S2CAdLocationConfig::S2CAdLocationConfig() : kzq::Protocol(kS2CAdLocationConfig) {}

kzq::Protocol* S2CAdLocationConfig::create() { return new S2CAdLocationConfig(); }

void S2CAdLocationConfig::encode(kzq::JsonStream& stream) const {
    kzq::Protocol::encode(stream);
    stream.push(config);
}

void S2CAdLocationConfig::decode(const kzq::JsonStream& stream) {
    kzq::Protocol::decode(stream);
    stream.pop(config);
}
