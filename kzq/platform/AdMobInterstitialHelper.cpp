#include "kzq/platform/AdMobInterstitialHelper.h"

#include "kzq/android/AdMobInterstitialBridge.h"

namespace kzq {

AdMobInterstitialHelper* AdMobInterstitialHelper::getInstance() {
    static AdMobInterstitialHelper instance;
    return &instance;
}

void AdMobInterstitialHelper::init() { kzq_android_admob_interstitial_init(); }

void AdMobInterstitialHelper::addTestDeviceId(const std::string& deviceId) {
    kzq_android_admob_interstitial_addTestDeviceId(deviceId);
}

void AdMobInterstitialHelper::loadAd(int location, const std::string& adUnitId) {
    kzq_android_admob_interstitial_loadAd(location, adUnitId);
}

void AdMobInterstitialHelper::showAd(int location, const std::string& adUnitId) {
    kzq_android_admob_interstitial_showAd(location, adUnitId);
}

void AdMobInterstitialHelper::onFinishLoadAd(int result, int location, const std::string& message) {
    AdMobInterstitialOnFinishLoadAdEvent event(result, location, message);
    dispatchEvent(&event);
}

}  // namespace kzq
