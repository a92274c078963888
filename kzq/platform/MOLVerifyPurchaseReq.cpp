/*
 * Adds the platform and payment id to the base request's JSON; the base runs first in both
 * directions, and the key names must match.
 */
#include "kzq/platform/MOLVerifyPurchaseReq.h"

#include "kzq/core/JsonStream.h"

namespace kzq {

void MOLVerifyPurchaseReq::encode(JsonStream& stream) const {
    ShopVerifyPurchaseReq::encode(stream);
    stream.push("purchasePlatform", purchasePlatform).push("paymentId", paymentId);
}

void MOLVerifyPurchaseReq::decode(const JsonStream& stream) {
    ShopVerifyPurchaseReq::decode(stream);
    stream.pop("purchasePlatform", purchasePlatform).pop("paymentId", paymentId);
}

}  // namespace kzq
