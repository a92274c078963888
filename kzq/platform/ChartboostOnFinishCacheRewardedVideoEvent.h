// Chartboost has finished caching a rewarded video:
// "kEventTypeOnFinishCacheRewardedVideo" on kzq::ChartboostHelper.
#pragma once

#include <string>

#include "kzq/platform/ChartboostOnFinishCacheEvent.h"

namespace kzq {

// Marks a cache result as a rewarded video's through its event type alone. The class adds no
// fields, so a handler can read the result through ChartboostOnFinishCacheEvent, whichever of the
// three kinds it listens for.
constexpr const char* kEventTypeChartboostOnFinishCacheRewardedVideo = "kEventTypeOnFinishCacheRewardedVideo";

class ChartboostOnFinishCacheRewardedVideoEvent : public ChartboostOnFinishCacheEvent {
public:
    ChartboostOnFinishCacheRewardedVideoEvent(int result, int location, std::string message)
        : ChartboostOnFinishCacheEvent(kEventTypeChartboostOnFinishCacheRewardedVideo, result, location,
                                       std::move(message)) {}
};

}  // namespace kzq
