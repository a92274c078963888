/*
 * Maps the SMS shop's packages, credentials and display settings to and from JSON. The encoded
 * text contains the application key in full, so it must not be logged either.
 */
#include "kzq/platform/BSharkShopConfig.h"

#include "kzq/core/JsonStream.h"

namespace kzq {

void BSharkShopConfig::encode(JsonStream& stream) const {
    stream.push("products", products)
        .push("bsharkAppId", bsharkAppId)
        .push("bsharkAppKey", bsharkAppKey)
        .push("activeLevel", activeLevel)
        .push("icon", icon);
}

void BSharkShopConfig::decode(const JsonStream& stream) {
    stream.pop("products", products)
        .pop("bsharkAppId", bsharkAppId)
        .pop("bsharkAppKey", bsharkAppKey)
        .pop("activeLevel", activeLevel)
        .pop("icon", icon);
}

}  // namespace kzq
