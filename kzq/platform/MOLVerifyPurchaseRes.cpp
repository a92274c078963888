/*
 * Adds the payment id and the amount to the base verdict's JSON, base first, with the same key
 * names in both directions.
 */
#include "kzq/platform/MOLVerifyPurchaseRes.h"

#include "kzq/core/JsonStream.h"

namespace kzq {

void MOLVerifyPurchaseRes::encode(JsonStream& stream) const {
    ShopVerifyPurchaseRes::encode(stream);
    stream.push("paymentId", paymentId).push("amount", amount);
}

void MOLVerifyPurchaseRes::decode(const JsonStream& stream) {
    ShopVerifyPurchaseRes::decode(stream);
    stream.pop("paymentId", paymentId).pop("amount", amount);
}

}  // namespace kzq
