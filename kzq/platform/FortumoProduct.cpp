/*
 * Adds the receipt name to what the base product writes and reads; both overrides must call
 * ShopProduct first to keep its fields.
 */
#include "kzq/platform/FortumoProduct.h"

#include "kzq/core/JsonStream.h"

namespace kzq {

void FortumoProduct::encode(JsonStream& stream) const {
    ShopProduct::encode(stream);
    stream.push("displayNameOnReceipt", displayNameOnReceipt);
}

void FortumoProduct::decode(const JsonStream& stream) {
    ShopProduct::decode(stream);
    stream.pop("displayNameOnReceipt", displayNameOnReceipt);
}

}  // namespace kzq
