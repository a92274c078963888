// Chartboost has finished caching an interstitial:
// "kEventTypeOnFinishCacheInterstitial" on kzq::ChartboostHelper.
#pragma once

#include <string>

#include "kzq/platform/ChartboostOnFinishCacheEvent.h"

namespace kzq {

// Gives the interstitial's cache result an event type of its own, so a listener added for it is
// not called for rewarded videos or more-apps pages. The class only fixes that type; the values
// are kept by the base.
constexpr const char* kEventTypeChartboostOnFinishCacheInterstitial = "kEventTypeOnFinishCacheInterstitial";

class ChartboostOnFinishCacheInterstitialEvent : public ChartboostOnFinishCacheEvent {
public:
    ChartboostOnFinishCacheInterstitialEvent(int result, int location, std::string message)
        : ChartboostOnFinishCacheEvent(kEventTypeChartboostOnFinishCacheInterstitial, result, location,
                                       std::move(message)) {}
};

}  // namespace kzq
