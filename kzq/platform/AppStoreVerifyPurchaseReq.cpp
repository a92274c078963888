/*
 * Extends the common verification request with the App Store's proof of purchase; the base call
 * comes first in both directions, keeping its keys ahead of these.
 */
#include "kzq/platform/AppStoreVerifyPurchaseReq.h"

#include "kzq/core/JsonStream.h"

namespace kzq {

void AppStoreVerifyPurchaseReq::encode(JsonStream& stream) const {
    ShopVerifyPurchaseReq::encode(stream);
    stream.push("receipt", receipt).push("transactionId", transactionId);
}

void AppStoreVerifyPurchaseReq::decode(const JsonStream& stream) {
    ShopVerifyPurchaseReq::decode(stream);
    stream.pop("receipt", receipt).pop("transactionId", transactionId);
}

}  // namespace kzq
