/*
 * Stands between the game and the Chartboost bridge. Requests to cache or show an ad go out
 * unchanged, and the bridge's answers come back through the onFinish and onComplete methods, which
 * wrap them in events for the listeners. The only state is the account given to init, which should
 * come before the requests.
 */
#include "kzq/platform/ChartboostHelper.h"

#include "engine/Log.h"
#include "kzq/android/ChartboostBridge.h"

namespace kzq {

ChartboostHelper* ChartboostHelper::getInstance() {
    static ChartboostHelper instance;
    return &instance;
}

void ChartboostHelper::init(const std::string& appId, const std::string& appSignature) {
    // A stored id doubles as the mark that the SDK was started, so a second call is dropped even
    // if it brings other values.
    if (!appId_.empty()) return;
    if (appId.empty()) {
        engine::log("error:ChartboostHelper::init, no application id");
        return;
    }
    appId_ = appId;
    appSignature_ = appSignature;
    kzq_android_chartboost_init(appId_, appSignature_);
}

// cbLocation names the place for Chartboost, while the number is what ChartboostMan hands to AdMan
// when a cache result comes.
void ChartboostHelper::cacheInterstitial(int location, const std::string& cbLocation) {
    kzq_android_chartboost_cacheInterstitial(location, cbLocation);
}

void ChartboostHelper::cacheRewardedVideo(int location, const std::string& cbLocation) {
    kzq_android_chartboost_cacheRewardedVideo(location, cbLocation);
}

void ChartboostHelper::cacheMoreApps(int location, const std::string& cbLocation) {
    kzq_android_chartboost_cacheMoreApps(location, cbLocation);
}

// Keeps no record of what is loaded, so the caller has to wait for the cache event first.
void ChartboostHelper::showInterstitial(int location, const std::string& cbLocation) {
    kzq_android_chartboost_showInterstitial(location, cbLocation);
}

void ChartboostHelper::showRewardedVideo(int location, const std::string& cbLocation) {
    kzq_android_chartboost_showRewardedVideo(location, cbLocation);
}

void ChartboostHelper::showMoreApps(int location, const std::string& cbLocation) {
    kzq_android_chartboost_showMoreApps(location, cbLocation);
}

void ChartboostHelper::onFinishCacheInterstitial(int result, int location, const std::string& message) {
    // Built on the stack: listeners must copy what they want to keep.
    ChartboostOnFinishCacheInterstitialEvent event(result, location, message);
    dispatchEvent(&event);
}

void ChartboostHelper::onFinishCacheRewardedVideo(int result, int location, const std::string& message) {
    ChartboostOnFinishCacheRewardedVideoEvent event(result, location, message);
    dispatchEvent(&event);
}

void ChartboostHelper::onFinishCacheMoreApps(int result, int location, const std::string& message) {
    ChartboostOnFinishCacheMoreAppsEvent event(result, location, message);
    dispatchEvent(&event);
}

// The three values are passed on in the order received, without being interpreted here.
void ChartboostHelper::onCompleteRewardedVideo(int first, const std::string& text, int second) {
    ChartboostOnCompleteRewardedVideoEvent event(first, text, second);
    dispatchEvent(&event);
}

}  // namespace kzq
