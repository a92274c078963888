/*
 * Writes and reads the verdict's purchase platform id and product id; both directions must keep to
 * the same two keys.
 */
#include "kzq/platform/ShopVerifyPurchaseRes.h"

#include "kzq/core/JsonStream.h"

namespace kzq {

void ShopVerifyPurchaseRes::encode(JsonStream& stream) const {
    stream.push("purchasePlatform", purchasePlatform).push("productId", productId);
}

void ShopVerifyPurchaseRes::decode(const JsonStream& stream) {
    stream.pop("purchasePlatform", purchasePlatform).pop("productId", productId);
}

}  // namespace kzq
