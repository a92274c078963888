/*
 * Turns a wallet package into JSON and back; in both directions ShopProduct handles its own keys
 * first, and the key names must match between the two.
 */
#include "kzq/platform/MOLPointsWalletProduct.h"

#include "kzq/core/JsonStream.h"

namespace kzq {

void MOLPointsWalletProduct::encode(JsonStream& stream) const {
    ShopProduct::encode(stream);
    stream.push("description", description).push("priceInFractionUnit", priceInFractionUnit);
}

void MOLPointsWalletProduct::decode(const JsonStream& stream) {
    ShopProduct::decode(stream);
    stream.pop("description", description).pop("priceInFractionUnit", priceInFractionUnit);
}

}  // namespace kzq
