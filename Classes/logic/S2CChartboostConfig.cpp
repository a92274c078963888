/*
 * Gives the shared ad network message a Chartboost type id and record.
 */
#include "logic/S2CChartboostConfig.h"

#include "logic/MessageTypes.h"

S2CChartboostConfig::S2CChartboostConfig() : S2CAdPlatformConfig(kS2CChartboostConfig, &config) {}

kzq::Protocol* S2CChartboostConfig::create() { return new S2CChartboostConfig(); }
