/*
 * Both overrides call the base's version explicitly, then the payment's, on one stream; without
 * the base call its keys would be missing.
 */
#include "kzq/platform/FortumoVerifyPurchaseReq.h"

namespace kzq {

void FortumoVerifyPurchaseReq::encode(JsonStream& stream) const {
    ShopVerifyPurchaseReq::encode(stream);
    pushPayment(stream);
}

void FortumoVerifyPurchaseReq::decode(const JsonStream& stream) {
    ShopVerifyPurchaseReq::decode(stream);
    popPayment(stream);
}

}  // namespace kzq
