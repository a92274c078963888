/*
 * Neither direction calls the ShopConfig base, so the product list is all that travels.
 */
#include "kzq/platform/GooglePlayShopConfig.h"

#include "kzq/core/JsonStream.h"

namespace kzq {

void GooglePlayShopConfig::encode(JsonStream& stream) const { stream.push("products", products); }

void GooglePlayShopConfig::decode(const JsonStream& stream) { stream.pop("products", products); }

}  // namespace kzq
