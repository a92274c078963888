// The Chartboost network's account values from the logic server.
#pragma once

#include "kzq/platform/ChartboostConfig.h"
#include "logic/S2CAdPlatformConfig.h"

class S2CChartboostConfig : public S2CAdPlatformConfig {
public:
    S2CChartboostConfig();
    static kzq::Protocol* create();

    kzq::ChartboostConfig config;
};
