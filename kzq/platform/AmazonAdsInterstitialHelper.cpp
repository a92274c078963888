/*
 * Forwards interstitial operations to the Android bridge and sends load results back to listeners
 * as events. Nothing is remembered between calls, so a result is tied to its request by the
 * location number alone.
 */
#include "kzq/platform/AmazonAdsInterstitialHelper.h"

#include "kzq/android/AmazonAdsInterstitialBridge.h"

namespace kzq {

AmazonAdsInterstitialHelper* AmazonAdsInterstitialHelper::getInstance() {
    static AmazonAdsInterstitialHelper instance;
    return &instance;
}

void AmazonAdsInterstitialHelper::init(const std::string& appKey) { kzq_android_amazon_ads_interstitial_init(appKey); }

void AmazonAdsInterstitialHelper::enableDebug(bool enable) { kzq_android_amazon_ads_interstitial_enableDebug(enable); }

void AmazonAdsInterstitialHelper::enableGeoLocation(bool enable) {
    kzq_android_amazon_ads_interstitial_enableGeoLocation(enable);
}

void AmazonAdsInterstitialHelper::setFloorPrice(float price) {
    kzq_android_amazon_ads_interstitial_setFloorPrice(price);
}

void AmazonAdsInterstitialHelper::setAdvancedOption(const std::string& key, const std::string& value) {
    kzq_android_amazon_ads_interstitial_setAdvancedOption(key, value);
}

void AmazonAdsInterstitialHelper::loadAd(int location) { kzq_android_amazon_ads_interstitial_loadAd(location); }

void AmazonAdsInterstitialHelper::showAd(int location) { kzq_android_amazon_ads_interstitial_showAd(location); }

void AmazonAdsInterstitialHelper::onFinishLoadAd(int result, int location) {
    // The event lives on the stack and is gone when this method returns, so a listener must copy
    // what it needs and not keep the pointer.
    AmazonAdsInterstitialOnFinishLoadAdEvent event(result, location);
    dispatchEvent(&event);
}

}  // namespace kzq
