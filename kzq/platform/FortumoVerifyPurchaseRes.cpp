/*
 * Each direction runs the base response first and the payment second, so one flat stream carries
 * both parents' data.
 */
#include "kzq/platform/FortumoVerifyPurchaseRes.h"

namespace kzq {

void FortumoVerifyPurchaseRes::encode(JsonStream& stream) const {
    ShopVerifyPurchaseRes::encode(stream);
    pushPayment(stream);
}

void FortumoVerifyPurchaseRes::decode(const JsonStream& stream) {
    ShopVerifyPurchaseRes::decode(stream);
    popPayment(stream);
}

}  // namespace kzq
