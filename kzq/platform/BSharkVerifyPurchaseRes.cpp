/*
 * Carries the server's verdict to and from JSON: the base class handles its own keys first, then
 * the order ids follow.
 */
#include "kzq/platform/BSharkVerifyPurchaseRes.h"

#include "kzq/core/JsonStream.h"

namespace kzq {

void BSharkVerifyPurchaseRes::encode(JsonStream& stream) const {
    ShopVerifyPurchaseRes::encode(stream);
    stream.push("orderIds", orderIds);
}

void BSharkVerifyPurchaseRes::decode(const JsonStream& stream) {
    ShopVerifyPurchaseRes::decode(stream);
    stream.pop("orderIds", orderIds);
}

}  // namespace kzq
