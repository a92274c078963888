#include "kzq/platform/GooglePlayVerifyPurchaseRes.h"

#include "kzq/core/JsonStream.h"

namespace kzq {

void GooglePlayVerifyPurchaseRes::encode(JsonStream& stream) const {
    ShopVerifyPurchaseRes::encode(stream);
    stream.push("orderId", orderId);
}

void GooglePlayVerifyPurchaseRes::decode(const JsonStream& stream) {
    ShopVerifyPurchaseRes::decode(stream);
    stream.pop("orderId", orderId);
}

}  // namespace kzq
