// Chartboost rewarded videos (ad platform 4). The start-up does not register
// this kind; whoever makes one registers it.
#pragma once

#include "kzq/platform/ChartboostMan.h"

namespace kzq {

class ChartboostRewardedVideoMan final : public ChartboostMan {
public:
    ChartboostRewardedVideoMan();
};

}  // namespace kzq
