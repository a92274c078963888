// AdMob has finished loading an interstitial: "kEventTypeOnFinishLoadAd" on
// kzq::AdMobInterstitialHelper.
#pragma once

#include <string>

#include "kzq/core/WEvent.h"

namespace kzq {

constexpr const char* kEventTypeAdMobInterstitialOnFinishLoadAd = "kEventTypeOnFinishLoadAd";

class AdMobInterstitialOnFinishLoadAdEvent : public WEvent {
public:
    AdMobInterstitialOnFinishLoadAdEvent(int result, int location, std::string message)
        : WEvent(kEventTypeAdMobInterstitialOnFinishLoadAd),
          result(result),
          location(location),
          message(std::move(message)) {}

    // 0 means loaded.
    int result;
    int location;
    // The network's own words; not read by the library.
    std::string message;
};

}  // namespace kzq
