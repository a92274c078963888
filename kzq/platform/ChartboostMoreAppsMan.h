// Chartboost's more-apps page (ad platform 5). The start-up does not register
// this kind; whoever makes one registers it.
#pragma once

#include "kzq/platform/ChartboostMan.h"

namespace kzq {

class ChartboostMoreAppsMan final : public ChartboostMan {
public:
    ChartboostMoreAppsMan();
};

}  // namespace kzq
