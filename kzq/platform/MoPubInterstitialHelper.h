// The front end of MoPub interstitials: operations towards the Java class
// "kzq/mopub/MPInterstitial" and its load results as
// kzq::MoPubInterstitialOnFinishLoadAdEvent on this object (so on the game
// thread). Without the Java side every operation does nothing and no event comes.
#pragma once

#include <string>

#include "kzq/core/WEventDispatcher.h"
#include "kzq/platform/MoPubInterstitialOnFinishLoadAdEvent.h"

namespace kzq {

class MoPubInterstitialHelper : public WEventDispatcher {
public:
    // The process-wide instance, made on first use.
    static MoPubInterstitialHelper* getInstance();

    // Starts the SDK.
    void init();
    // Loads an interstitial of the ad unit for the location; answered by the event.
    void loadAd(int location, const std::string& adUnitId);
    // Shows the interstitial loaded for the location.
    void showAd(int location, const std::string& adUnitId);

    // From the native only: dispatches the event.
    void onFinishLoadAd(bool success, int location, const std::string& message);

private:
    MoPubInterstitialHelper() = default;
};

}  // namespace kzq
