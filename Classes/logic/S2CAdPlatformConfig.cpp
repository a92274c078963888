/*
 * Encodes and decodes an ad network's record through a pointer, which must not be null.
 */
#include "logic/S2CAdPlatformConfig.h"

#include "kzq/core/JsonStream.h"
#include "kzq/platform/AdPlatformConfig.h"

// Only the address is stored: a record that is a subclass member is not yet constructed here.
S2CAdPlatformConfig::S2CAdPlatformConfig(int typeId, kzq::AdPlatformConfig* config)
    : kzq::Protocol(typeId), config_(config) {}

void S2CAdPlatformConfig::encode(kzq::JsonStream& stream) const {
    kzq::Protocol::encode(stream);
    stream.push(*config_);
}

void S2CAdPlatformConfig::decode(const kzq::JsonStream& stream) {
    kzq::Protocol::decode(stream);
    stream.pop(*config_);
}
