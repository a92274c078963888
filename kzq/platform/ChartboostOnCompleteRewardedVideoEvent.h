// A Chartboost rewarded video was watched to its end:
// "kEventTypeOnCompleteRewardedVideo" on kzq::ChartboostHelper. Nothing in the
// game listens to it.
#pragma once

#include <string>

#include "kzq/core/WEvent.h"

namespace kzq {

constexpr const char* kEventTypeChartboostOnCompleteRewardedVideo = "kEventTypeOnCompleteRewardedVideo";

class ChartboostOnCompleteRewardedVideoEvent : public WEvent {
public:
    ChartboostOnCompleteRewardedVideoEvent(int first, std::string text, int second)
        : WEvent(kEventTypeChartboostOnCompleteRewardedVideo), first(first), text(std::move(text)), second(second) {}

    // The network's values, passed on as they came.
    int first;
    std::string text;
    int second;
};

}  // namespace kzq
