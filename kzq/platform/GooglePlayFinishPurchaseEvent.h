// Google Play's purchase flow has ended: "kEventTypeGooglePlayFinishPurchase" on
// kzq::GooglePlayPurchaseHelper.
#pragma once

#include "kzq/core/WEvent.h"

namespace kzq {

struct GooglePlayPurchase;

constexpr const char* kEventTypeGooglePlayFinishPurchase = "kEventTypeGooglePlayFinishPurchase";

class GooglePlayFinishPurchaseEvent : public WEvent {
public:
    GooglePlayFinishPurchaseEvent(int result, const GooglePlayPurchase* purchase)
        : WEvent(kEventTypeGooglePlayFinishPurchase), result(result), purchase(purchase) {}

    // 0 means paid.
    int result;
    // Valid only during the dispatch; null when the Java side passed none.
    const GooglePlayPurchase* purchase;
};

}  // namespace kzq
