/*
 * Puts the payments' order ids into the JSON form of a verification request, next to the keys the
 * base class handles.
 */
#include "kzq/platform/BSharkVerifyPurchaseReq.h"

#include "kzq/core/JsonStream.h"

namespace kzq {

void BSharkVerifyPurchaseReq::encode(JsonStream& stream) const {
    ShopVerifyPurchaseReq::encode(stream);
    stream.push("orderIds", orderIds);
}

void BSharkVerifyPurchaseReq::decode(const JsonStream& stream) {
    ShopVerifyPurchaseReq::decode(stream);
    stream.pop("orderIds", orderIds);
}

}  // namespace kzq
