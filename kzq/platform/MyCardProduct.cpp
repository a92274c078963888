/*
 * Adds productDesc to the base product's JSON, base first, under the same key in both directions.
 */
#include "kzq/platform/MyCardProduct.h"

#include "kzq/core/JsonStream.h"

namespace kzq {

void MyCardProduct::encode(JsonStream& stream) const {
    ShopProduct::encode(stream);
    stream.push("productDesc", productDesc);
}

void MyCardProduct::decode(const JsonStream& stream) {
    ShopProduct::decode(stream);
    stream.pop("productDesc", productDesc);
}

}  // namespace kzq
