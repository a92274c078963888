// One Google Play store purchase as the game sees it, field for field as the
// store's purchase record gives it. Copied whole wherever it is kept.
#pragma once

#include <cstdint>
#include <string>

namespace kzq {

struct GooglePlayPurchase {
    // "inapp" or "subs".
    std::string itemType;
    std::string orderId;
    std::string packageName;
    // The product (SKU) id.
    std::string sku;
    // Milliseconds since the epoch.
    int64_t purchaseTime = 0;
    // 0: purchased.
    int32_t purchaseState = 0;
    std::string developerPayload;
    std::string token;
    // The purchase data in JSON, as signed by the store.
    std::string originalJson;
    std::string signature;

    bool operator==(const GooglePlayPurchase& other) const;
};

}  // namespace kzq
