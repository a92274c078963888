/*
 * Extends the common verdict with the transaction id; the base calls carry the shared fields,
 * which would otherwise be lost.
 */
#include "kzq/platform/AppStoreVerifyPurchaseRes.h"

#include "kzq/core/JsonStream.h"

namespace kzq {

void AppStoreVerifyPurchaseRes::encode(JsonStream& stream) const {
    ShopVerifyPurchaseRes::encode(stream);
    stream.push("transactionId", transactionId);
}

void AppStoreVerifyPurchaseRes::decode(const JsonStream& stream) {
    ShopVerifyPurchaseRes::decode(stream);
    stream.pop("transactionId", transactionId);
}

}  // namespace kzq
