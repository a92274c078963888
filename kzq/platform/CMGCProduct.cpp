/*
 * Converts a billing package to and from JSON on top of the base product's keys.
 */
#include "kzq/platform/CMGCProduct.h"

#include "kzq/core/JsonStream.h"

namespace kzq {

void CMGCProduct::encode(JsonStream& stream) const {
    ShopProduct::encode(stream);
    stream.push("useSms", static_cast<unsigned char>(useSms))
        .push("isRepeated", static_cast<unsigned char>(isRepeated))
        .push("billingIndex", billingIndex);
}

void CMGCProduct::decode(const JsonStream& stream) {
    ShopProduct::decode(stream);
    // Both start at 0, so a flag that pop leaves untouched is decoded as off.
    unsigned char sms = 0;
    unsigned char repeated = 0;
    stream.pop("useSms", sms).pop("isRepeated", repeated).pop("billingIndex", billingIndex);
    useSms = sms;
    isRepeated = repeated;
}

}  // namespace kzq
