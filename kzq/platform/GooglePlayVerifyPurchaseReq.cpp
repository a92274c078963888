#include "kzq/platform/GooglePlayVerifyPurchaseReq.h"

#include "kzq/core/JsonStream.h"

namespace kzq {

void GooglePlayVerifyPurchaseReq::encode(JsonStream& stream) const {
    ShopVerifyPurchaseReq::encode(stream);
    stream.push("packageName", packageName)
        .push("purchaseData", purchaseData)
        .push("signature", signature)
        .push("orderId", orderId);
}

void GooglePlayVerifyPurchaseReq::decode(const JsonStream& stream) {
    ShopVerifyPurchaseReq::decode(stream);
    stream.pop("packageName", packageName)
        .pop("purchaseData", purchaseData)
        .pop("signature", signature)
        .pop("orderId", orderId);
}

}  // namespace kzq
