// MoPub has finished loading an interstitial: "kEventTypeOnFinishLoadAd" on
// kzq::MoPubInterstitialHelper.
#pragma once

#include <string>

#include "kzq/core/WEvent.h"

namespace kzq {

constexpr const char* kEventTypeMoPubInterstitialOnFinishLoadAd = "kEventTypeOnFinishLoadAd";

class MoPubInterstitialOnFinishLoadAdEvent : public WEvent {
public:
    MoPubInterstitialOnFinishLoadAdEvent(bool success, int location, std::string message)
        : WEvent(kEventTypeMoPubInterstitialOnFinishLoadAd),
          success(success),
          location(location),
          message(std::move(message)) {}

    bool success;
    int location;
    // The network's own words; not read by the library.
    std::string message;
};

}  // namespace kzq
