#include "kzq/platform/MOLBeginPurchaseRes.h"

#include "kzq/core/JsonStream.h"

namespace kzq {

void MOLBeginPurchaseRes::encode(JsonStream& stream) const {
    ShopBeginPurchaseRes::encode(stream);
    stream.push("returnUrl", returnUrl).push("paymentUrl", paymentUrl).push("paymentId", paymentId);
}

void MOLBeginPurchaseRes::decode(const JsonStream& stream) {
    ShopBeginPurchaseRes::decode(stream);
    stream.pop("returnUrl", returnUrl).pop("paymentUrl", paymentUrl).pop("paymentId", paymentId);
}

}  // namespace kzq
