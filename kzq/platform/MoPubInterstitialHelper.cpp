/*
 * Hands interstitial calls to the Java bridge unchanged and turns a finished load into an event;
 * loadAd itself returns nothing, so a caller learns the result by listening.
 */
#include "kzq/platform/MoPubInterstitialHelper.h"

#include "kzq/android/MoPubInterstitialBridge.h"

namespace kzq {

MoPubInterstitialHelper* MoPubInterstitialHelper::getInstance() {
    static MoPubInterstitialHelper instance;
    return &instance;
}

void MoPubInterstitialHelper::init() { kzq_android_mopub_interstitial_init(); }

void MoPubInterstitialHelper::loadAd(int location, const std::string& adUnitId) {
    kzq_android_mopub_interstitial_loadAd(location, adUnitId);
}

void MoPubInterstitialHelper::showAd(int location, const std::string& adUnitId) {
    kzq_android_mopub_interstitial_showAd(location, adUnitId);
}

void MoPubInterstitialHelper::onFinishLoadAd(bool success, int location, const std::string& message) {
    // Lives on the stack: a listener must not keep the pointer after it returns.
    MoPubInterstitialOnFinishLoadAdEvent event(success, location, message);
    dispatchEvent(&event);
}

}  // namespace kzq
