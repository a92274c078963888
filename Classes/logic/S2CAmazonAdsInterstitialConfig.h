// The Amazon Ads network's account values from the logic server.
#pragma once

#include "kzq/platform/AmazonAdsInterstitialConfig.h"
#include "logic/S2CAdPlatformConfig.h"

class S2CAmazonAdsInterstitialConfig : public S2CAdPlatformConfig {
public:
    S2CAmazonAdsInterstitialConfig();
    static kzq::Protocol* create();

    kzq::AmazonAdsInterstitialConfig config;
};
