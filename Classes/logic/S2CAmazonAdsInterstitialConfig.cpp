/*
 * Ties the message's type id to its own config member, which the base class reaches by pointer.
 */
#include "logic/S2CAmazonAdsInterstitialConfig.h"

#include "logic/MessageTypes.h"

S2CAmazonAdsInterstitialConfig::S2CAmazonAdsInterstitialConfig()
    : S2CAdPlatformConfig(kS2CAmazonAdsInterstitialConfig, &config) {}

kzq::Protocol* S2CAmazonAdsInterstitialConfig::create() { return new S2CAmazonAdsInterstitialConfig(); }
