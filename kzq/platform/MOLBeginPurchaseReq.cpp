#include "kzq/platform/MOLBeginPurchaseReq.h"

#include "kzq/core/JsonStream.h"

namespace kzq {

void MOLBeginPurchaseReq::encode(JsonStream& stream) const {
    ShopBeginPurchaseReq::encode(stream);
    stream.push("purchasePlatform", purchasePlatform);
}

void MOLBeginPurchaseReq::decode(const JsonStream& stream) {
    ShopBeginPurchaseReq::decode(stream);
    stream.pop("purchasePlatform", purchasePlatform);
}

}  // namespace kzq
