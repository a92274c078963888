// The front end of Chartboost (interstitials, rewarded videos and the more-apps
// page): operations towards the Java class "kzq/chartboost/ChartboostAd" and
// its results as events on this object (so on the game thread). Without the
// Java side every operation does nothing and no event comes.
#pragma once

#include <string>

#include "kzq/core/WEventDispatcher.h"
#include "kzq/platform/ChartboostOnCompleteRewardedVideoEvent.h"
#include "kzq/platform/ChartboostOnFinishCacheInterstitialEvent.h"
#include "kzq/platform/ChartboostOnFinishCacheMoreAppsEvent.h"
#include "kzq/platform/ChartboostOnFinishCacheRewardedVideoEvent.h"

namespace kzq {

class ChartboostHelper : public WEventDispatcher {
public:
    // The process-wide instance, made on first use.
    static ChartboostHelper* getInstance();

    // Starts the SDK with the application id and signature (a secret: never
    // logged), once: nothing after an id has been taken. An empty id is
    // refused with an "error:" line, so a later record can still start it.
    void init(const std::string& appId, const std::string& appSignature);
    // The id the SDK was started with; empty until then.
    const std::string& getAppId() const { return appId_; }

    // Caching answers with the event of its kind; showing shows what was cached
    // for the Chartboost location.
    void cacheInterstitial(int location, const std::string& cbLocation);
    void cacheRewardedVideo(int location, const std::string& cbLocation);
    void cacheMoreApps(int location, const std::string& cbLocation);
    void showInterstitial(int location, const std::string& cbLocation);
    void showRewardedVideo(int location, const std::string& cbLocation);
    void showMoreApps(int location, const std::string& cbLocation);

    // From the natives only: each dispatches its event.
    void onFinishCacheInterstitial(int result, int location, const std::string& message);
    void onFinishCacheRewardedVideo(int result, int location, const std::string& message);
    void onFinishCacheMoreApps(int result, int location, const std::string& message);
    void onCompleteRewardedVideo(int first, const std::string& text, int second);

private:
    ChartboostHelper() = default;

    std::string appId_;
    std::string appSignature_;
};

}  // namespace kzq
