// AdMob interstitials (ad platform 1) as an ad network of the registry: loads
// and shows through kzq::AdMobInterstitialHelper with the location's ad unit.
#pragma once

#include <memory>
#include <string>

#include "kzq/platform/AdMan.h"

namespace kzq {

class WEvent;

class AdMobInterstitialMan final : public AdMan {
public:
    // The process-wide instance, made on first use.
    static AdMobInterstitialMan* getInstance();
    ~AdMobInterstitialMan();
    AdMobInterstitialMan(const AdMobInterstitialMan&) = delete;
    AdMobInterstitialMan& operator=(const AdMobInterstitialMan&) = delete;

    // Listens for load results, then starts the SDK.
    void init() override;
    int getAdPlatform() const override;
    // A kzq::AdMobInterstitialParam.
    std::unique_ptr<AdParam> createAdParam() const override;
    // Only with a kzq::AdMobInterstitialParam; otherwise nothing.
    void loadAd(int location, const AdParam* param) override;
    void showAd(int location, const AdParam* param) override;

    // Marks a device as a test device.
    void addTestDeviceId(const std::string& deviceId);

private:
    AdMobInterstitialMan();
    // A result code of 0 is a loaded ad.
    void onFinishLoadAd(WEvent* event);
};

}  // namespace kzq
