// Google Play has answered an inventory query:
// "kEventTypeGooglePlayFinishQueryInventory" on kzq::GooglePlayPurchaseHelper.
#pragma once

#include "kzq/core/WEvent.h"

namespace kzq {

struct GooglePlayInventory;

constexpr const char* kEventTypeGooglePlayFinishQueryInventory = "kEventTypeGooglePlayFinishQueryInventory";

class GooglePlayFinishQueryInventoryEvent : public WEvent {
public:
    GooglePlayFinishQueryInventoryEvent(int result, const GooglePlayInventory* inventory)
        : WEvent(kEventTypeGooglePlayFinishQueryInventory), result(result), inventory(inventory) {}

    // 0 means success.
    int result;
    // Valid only during the dispatch; null when the Java side passed none.
    const GooglePlayInventory* inventory;
};

}  // namespace kzq
