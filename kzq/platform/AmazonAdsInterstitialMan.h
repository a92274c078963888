// Amazon Ads interstitials (ad platform 2) as an ad network of the registry:
// started with the server's application key, loads and shows by location
// alone through kzq::AmazonAdsInterstitialHelper.
#pragma once

#include <memory>
#include <string>

#include "kzq/platform/AdMan.h"

namespace kzq {

class WEvent;

class AmazonAdsInterstitialMan final : public AdMan {
public:
    // The process-wide instance, made on first use.
    static AmazonAdsInterstitialMan* getInstance();
    ~AmazonAdsInterstitialMan();
    AmazonAdsInterstitialMan(const AmazonAdsInterstitialMan&) = delete;
    AmazonAdsInterstitialMan& operator=(const AmazonAdsInterstitialMan&) = delete;

    // Listens for load results; the SDK starts with the server's key.
    void init() override;
    int getAdPlatform() const override;
    // With a kzq::AmazonAdsInterstitialConfig whose key is not empty, starts
    // the SDK with it; an empty key is refused with an "error:" line.
    void setAdPlatformConfig(const AdPlatformConfig* config) override;
    // A kzq::AmazonAdsInterstitialParam.
    std::unique_ptr<AdParam> createAdParam() const override;
    // By location alone; the parameter is not read.
    void loadAd(int location, const AdParam* param) override;
    void showAd(int location, const AdParam* param) override;

    void enableDebug(bool enable);
    void enableGeoLocation(bool enable);
    void setFloorPrice(float price);
    void setAdvancedOption(const std::string& key, const std::string& value);

private:
    AmazonAdsInterstitialMan();
    // A result code of 0 is a loaded ad.
    void onFinishLoadAd(WEvent* event);
};

}  // namespace kzq
