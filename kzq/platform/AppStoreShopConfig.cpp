/*
 * Maps the package list to and from one JSON array, with no base-class keys added.
 */
#include "kzq/platform/AppStoreShopConfig.h"

#include "kzq/core/JsonStream.h"

namespace kzq {

void AppStoreShopConfig::encode(JsonStream& stream) const { stream.push("products", products); }

void AppStoreShopConfig::decode(const JsonStream& stream) { stream.pop("products", products); }

}  // namespace kzq
