// Chartboost has finished caching the more-apps page:
// "kEventTypeOnFinishCacheMoreApps" on kzq::ChartboostHelper.
#pragma once

#include <string>

#include "kzq/platform/ChartboostOnFinishCacheEvent.h"

namespace kzq {

// Ties the more-apps cache result to its own event type. The string does not name the network, so
// a listener knows the result is Chartboost's by the dispatcher it listens on,
// kzq::ChartboostHelper.
constexpr const char* kEventTypeChartboostOnFinishCacheMoreApps = "kEventTypeOnFinishCacheMoreApps";

class ChartboostOnFinishCacheMoreAppsEvent : public ChartboostOnFinishCacheEvent {
public:
    ChartboostOnFinishCacheMoreAppsEvent(int result, int location, std::string message)
        : ChartboostOnFinishCacheEvent(kEventTypeChartboostOnFinishCacheMoreApps, result, location,
                                       std::move(message)) {}
};

}  // namespace kzq
