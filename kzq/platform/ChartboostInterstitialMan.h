// Chartboost interstitials (ad platform 3), the Chartboost kind the start-up
// registers.
#pragma once

#include "kzq/platform/ChartboostMan.h"

namespace kzq {

class ChartboostInterstitialMan final : public ChartboostMan {
public:
    // The process-wide instance, made on first use.
    static ChartboostInterstitialMan* getInstance();

private:
    ChartboostInterstitialMan();
};

}  // namespace kzq
