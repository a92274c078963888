/*
 * Merges a shop record held by the subclass into the message's own keys.
 */
#include "logic/S2CShopConfig.h"

#include "kzq/core/JsonStream.h"
#include "kzq/platform/ShopConfig.h"

// config must not be null, since encode and decode dereference it unchecked.
S2CShopConfig::S2CShopConfig(int typeId, kzq::ShopConfig* config) : kzq::Protocol(typeId), config_(config) {}

void S2CShopConfig::encode(kzq::JsonStream& stream) const {
    kzq::Protocol::encode(stream);
    stream.push(*config_);
}

void S2CShopConfig::decode(const kzq::JsonStream& stream) {
    kzq::Protocol::decode(stream);
    stream.pop(*config_);
}
