// The front end of Amazon Ads interstitials: operations towards the Java class
// "kzq/amazonads/AmazonAdsInterstitial" and its load results as
// kzq::AmazonAdsInterstitialOnFinishLoadAdEvent on this object (so on the game
// thread). Without the Java side every operation does nothing and no event comes.
#pragma once

#include <string>

#include "kzq/core/WEventDispatcher.h"
#include "kzq/platform/AmazonAdsInterstitialOnFinishLoadAdEvent.h"

namespace kzq {

class AmazonAdsInterstitialHelper : public WEventDispatcher {
public:
    // The process-wide instance, made on first use.
    static AmazonAdsInterstitialHelper* getInstance();

    // Starts the SDK with the application key (a secret: never logged).
    void init(const std::string& appKey);
    void enableDebug(bool enable);
    // Lets the SDK use the device's location for its ads.
    void enableGeoLocation(bool enable);
    // The lowest price an ad must bid, in the network's currency unit.
    void setFloorPrice(float price);
    void setAdvancedOption(const std::string& key, const std::string& value);
    // Loads an interstitial for the location; answered by the event.
    void loadAd(int location);
    // Shows the interstitial loaded for the location.
    void showAd(int location);

    // From the native only: dispatches the event.
    void onFinishLoadAd(int result, int location);

private:
    AmazonAdsInterstitialHelper() = default;
};

}  // namespace kzq
