/*
 * Extends the base request's JSON form with the transaction id, calling the base first in both
 * directions so its keys are kept.
 */
#include "kzq/platform/MyCardVerifyPurchaseReq.h"

#include "kzq/core/JsonStream.h"

namespace kzq {

void MyCardVerifyPurchaseReq::encode(JsonStream& stream) const {
    ShopVerifyPurchaseReq::encode(stream);
    stream.push("cpTxId", cpTxId);
}

void MyCardVerifyPurchaseReq::decode(const JsonStream& stream) {
    ShopVerifyPurchaseReq::decode(stream);
    stream.pop("cpTxId", cpTxId);
}

}  // namespace kzq
