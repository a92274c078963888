/*
 * Connects the ad registry to Amazon interstitials through the helper singleton. Start-up has two
 * steps: init registers the load listener, and setAdPlatformConfig later hands the application key
 * to the SDK. Loads and shows then pass the location on, and results come back through
 * onFinishLoadAd to the base class.
 */
#include "kzq/platform/AmazonAdsInterstitialMan.h"

#include "engine/Log.h"
#include "kzq/platform/AdPlatform.h"
#include "kzq/platform/AmazonAdsInterstitialConfig.h"
#include "kzq/platform/AmazonAdsInterstitialHelper.h"
#include "kzq/platform/AmazonAdsInterstitialParam.h"

namespace kzq {

AmazonAdsInterstitialMan* AmazonAdsInterstitialMan::getInstance() {
    static AmazonAdsInterstitialMan instance;
    return &instance;
}

// The front end is made first, so that it outlives this manager's listeners.
AmazonAdsInterstitialMan::AmazonAdsInterstitialMan() { AmazonAdsInterstitialHelper::getInstance(); }

// The helper holds this object as a listener, so the entry is removed before the object goes away.
AmazonAdsInterstitialMan::~AmazonAdsInterstitialMan() {
    AmazonAdsInterstitialHelper::getInstance()->removeAllForListener(this);
}

void AmazonAdsInterstitialMan::init() {
    AmazonAdsInterstitialHelper::getInstance()->addEventListener(kEventTypeAmazonAdsInterstitialOnFinishLoadAd, this,
                                                                 &AmazonAdsInterstitialMan::onFinishLoadAd);
}

int AmazonAdsInterstitialMan::getAdPlatform() const { return AdPlatform::kAmazonAdsInterstitial; }

void AmazonAdsInterstitialMan::setAdPlatformConfig(const AdPlatformConfig* config) {
    // Null and other networks' records both give a null cast and are ignored without a log line.
    const auto* amazon = dynamic_cast<const AmazonAdsInterstitialConfig*>(config);
    if (amazon == nullptr) return;
    if (amazon->appKey.empty()) {
        engine::log("error:AmazonAdsInterstitialMan::setAdPlatformConfig, no application key");
        return;
    }
    // No earlier start is remembered, so a second valid record passes its key to the helper again.
    AmazonAdsInterstitialHelper::getInstance()->init(amazon->appKey);
}

std::unique_ptr<AdParam> AmazonAdsInterstitialMan::createAdParam() const {
    return std::make_unique<AmazonAdsInterstitialParam>();
}

void AmazonAdsInterstitialMan::loadAd(int location, const AdParam* param) {
    (void)param;
    // Since the parameter is unused, a null one is fine here, unlike in the AdMob manager.
    AmazonAdsInterstitialHelper::getInstance()->loadAd(location);
}

void AmazonAdsInterstitialMan::showAd(int location, const AdParam* param) {
    (void)param;
    AmazonAdsInterstitialHelper::getInstance()->showAd(location);
}

void AmazonAdsInterstitialMan::enableDebug(bool enable) {
    AmazonAdsInterstitialHelper::getInstance()->enableDebug(enable);
}

void AmazonAdsInterstitialMan::enableGeoLocation(bool enable) {
    AmazonAdsInterstitialHelper::getInstance()->enableGeoLocation(enable);
}

void AmazonAdsInterstitialMan::setFloorPrice(float price) {
    AmazonAdsInterstitialHelper::getInstance()->setFloorPrice(price);
}

void AmazonAdsInterstitialMan::setAdvancedOption(const std::string& key, const std::string& value) {
    AmazonAdsInterstitialHelper::getInstance()->setAdvancedOption(key, value);
}

void AmazonAdsInterstitialMan::onFinishLoadAd(WEvent* event) {
    const auto* loaded = static_cast<AmazonAdsInterstitialOnFinishLoadAdEvent*>(event);
    // The result code becomes a flag: 0 is passed on as true, 2 as false, and the code itself goes
    // no further.
    AdMan::onFinishLoadAd(loaded->result == 0, loaded->location, this);
}

}  // namespace kzq
