// Amazon Ads has finished loading an interstitial: "kEventTypeOnFinishLoadAd"
// on kzq::AmazonAdsInterstitialHelper.
#pragma once

#include "kzq/core/WEvent.h"

namespace kzq {

constexpr const char* kEventTypeAmazonAdsInterstitialOnFinishLoadAd = "kEventTypeOnFinishLoadAd";

class AmazonAdsInterstitialOnFinishLoadAdEvent : public WEvent {
public:
    AmazonAdsInterstitialOnFinishLoadAdEvent(int result, int location)
        : WEvent(kEventTypeAmazonAdsInterstitialOnFinishLoadAd), result(result), location(location) {}

    // 0 means loaded.
    int result;
    int location;
};

}  // namespace kzq
