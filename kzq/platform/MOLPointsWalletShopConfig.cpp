/*
 * Turns the wallet shop's configuration into JSON and back, with no base-class call; both
 * directions must use the same three key names.
 */
#include "kzq/platform/MOLPointsWalletShopConfig.h"

#include "kzq/core/JsonStream.h"

namespace kzq {

void MOLPointsWalletShopConfig::encode(JsonStream& stream) const {
    stream.push("products", products).push("activeLevel", activeLevel).push("icon", icon);
}

void MOLPointsWalletShopConfig::decode(const JsonStream& stream) {
    stream.pop("products", products).pop("activeLevel", activeLevel).pop("icon", icon);
}

}  // namespace kzq
