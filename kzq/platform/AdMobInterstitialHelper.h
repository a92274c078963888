// The front end of AdMob interstitials: operations towards the Java class
// "kzq/admob/AdMobInterstitial" and its load results as
// kzq::AdMobInterstitialOnFinishLoadAdEvent on this object (so on the game
// thread). Without the Java side every operation does nothing and no event comes.
#pragma once

#include <string>

#include "kzq/core/WEventDispatcher.h"
#include "kzq/platform/AdMobInterstitialOnFinishLoadAdEvent.h"

namespace kzq {

class AdMobInterstitialHelper : public WEventDispatcher {
public:
    // The process-wide instance, made on first use.
    static AdMobInterstitialHelper* getInstance();

    // Starts the SDK.
    void init();
    // Marks a device as a test device (no real ads are billed on it).
    void addTestDeviceId(const std::string& deviceId);
    // Loads an interstitial of the ad unit for the location; answered by the event.
    void loadAd(int location, const std::string& adUnitId);
    // Shows the interstitial loaded for the location.
    void showAd(int location, const std::string& adUnitId);

    // From the native only: dispatches the event.
    void onFinishLoadAd(int result, int location, const std::string& message);

private:
    AdMobInterstitialHelper() = default;
};

}  // namespace kzq
