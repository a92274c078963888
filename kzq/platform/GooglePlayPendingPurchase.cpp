/*
 * Stores a pending purchase as one flat record with the product nested inside it. The run-time
 * flags are left out, so an entry decoded into a fresh object starts with nothing under way, and
 * the shop takes up its next step again.
 */
#include "kzq/platform/GooglePlayPendingPurchase.h"

#include "kzq/core/JsonStream.h"

namespace kzq {

void GooglePlayPendingPurchase::encode(JsonStream& stream) const {
    stream.push("itemType", purchase.itemType)
        .push("orderId", purchase.orderId)
        .push("packageName", purchase.packageName)
        .push("sku", purchase.sku)
        .push("purchaseTime", static_cast<long long>(purchase.purchaseTime))
        .push("purchaseState", purchase.purchaseState)
        .push("developerPayload", purchase.developerPayload)
        .push("token", purchase.token)
        .push("originalJson", purchase.originalJson)
        .push("signature", purchase.signature)
        .push("product", product)
        .push("verified", verified);
}

void GooglePlayPendingPurchase::decode(const JsonStream& stream) {
    // The time is read as a long long, matching the cast in encode, and copied over at the end.
    // Starting at 0 keeps the value defined should nothing be read.
    long long time = 0;
    stream.pop("itemType", purchase.itemType)
        .pop("orderId", purchase.orderId)
        .pop("packageName", purchase.packageName)
        .pop("sku", purchase.sku)
        .pop("purchaseTime", time)
        .pop("purchaseState", purchase.purchaseState)
        .pop("developerPayload", purchase.developerPayload)
        .pop("token", purchase.token)
        .pop("originalJson", purchase.originalJson)
        .pop("signature", purchase.signature)
        .pop("product", product)
        .pop("verified", verified);
    purchase.purchaseTime = time;
}

}  // namespace kzq
