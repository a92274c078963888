/*
 * Carries the provider's id in both directions; a subclass override that skips these methods would
 * lose the key.
 */
#include "kzq/platform/ShopBeginPurchaseRes.h"

#include "kzq/core/JsonStream.h"

namespace kzq {

void ShopBeginPurchaseRes::encode(JsonStream& stream) const { stream.push("purchasePlatform", purchasePlatform); }

void ShopBeginPurchaseRes::decode(const JsonStream& stream) { stream.pop("purchasePlatform", purchasePlatform); }

}  // namespace kzq
