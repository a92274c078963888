/*
 * Adds the SMS price point and payment count to the common product fields, which the base calls
 * write and read first.
 */
#include "kzq/platform/BSharkProduct.h"

#include "kzq/core/JsonStream.h"

namespace kzq {

void BSharkProduct::encode(JsonStream& stream) const {
    ShopProduct::encode(stream);
    stream.push("requestPrice", requestPrice).push("requestTimes", requestTimes);
}

void BSharkProduct::decode(const JsonStream& stream) {
    ShopProduct::decode(stream);
    stream.pop("requestPrice", requestPrice).pop("requestTimes", requestTimes);
}

}  // namespace kzq
