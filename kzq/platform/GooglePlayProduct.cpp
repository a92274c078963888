/*
 * Adds the store's item kind to the base product's record; the base calls carry all the other
 * keys.
 */
#include "kzq/platform/GooglePlayProduct.h"

#include "kzq/core/JsonStream.h"

namespace kzq {

void GooglePlayProduct::encode(JsonStream& stream) const {
    ShopProduct::encode(stream);
    stream.push("skuType", skuType);
}

void GooglePlayProduct::decode(const JsonStream& stream) {
    ShopProduct::decode(stream);
    stream.pop("skuType", skuType);
}

}  // namespace kzq
