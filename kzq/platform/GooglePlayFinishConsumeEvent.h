// Google Play has answered a consumption: "kEventTypeGooglePlayFinishConsume" on
// kzq::GooglePlayPurchaseHelper.
#pragma once

#include "kzq/core/WEvent.h"

namespace kzq {

struct GooglePlayPurchase;

constexpr const char* kEventTypeGooglePlayFinishConsume = "kEventTypeGooglePlayFinishConsume";

class GooglePlayFinishConsumeEvent : public WEvent {
public:
    GooglePlayFinishConsumeEvent(int result, const GooglePlayPurchase* purchase)
        : WEvent(kEventTypeGooglePlayFinishConsume), result(result), purchase(purchase) {}

    // 0 means consumed.
    int result;
    // Valid only during the dispatch; null when the Java side passed none.
    const GooglePlayPurchase* purchase;
};

}  // namespace kzq
