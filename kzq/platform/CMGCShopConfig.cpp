/*
 * Maps the shop configuration to three JSON keys, read in the order they are written, without
 * calling the base class.
 */
#include "kzq/platform/CMGCShopConfig.h"

#include "kzq/core/JsonStream.h"

namespace kzq {

void CMGCShopConfig::encode(JsonStream& stream) const {
    stream.push("products", products).push("activeLevel", activeLevel).push("icon", icon);
}

void CMGCShopConfig::decode(const JsonStream& stream) {
    stream.pop("products", products).pop("activeLevel", activeLevel).pop("icon", icon);
}

}  // namespace kzq
