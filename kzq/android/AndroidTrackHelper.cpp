/*
 * Fans each game report out to the analytics bridges, choosing the receivers by the static flags
 * of kzq::TrackHelper, which are read afresh on every call. Generic events need both a service's
 * use flag and its event flag, whereas dedicated reports need the use flag alone. The session
 * starts check no flag, so the caller decides when they run.
 */
#include "kzq/android/AndroidTrackHelper.h"

#include "kzq/android/AppsFlyerBridge.h"
#include "kzq/android/FacebookAnalyticsBridge.h"
#include "kzq/android/FlurryBridge.h"
#include "kzq/android/TalkingDataBridge.h"

namespace kzq {
namespace {

// Both flags must be set: with _useFlurry true and _eventUseFlurry false, generic events skip
// Flurry although it is in use. The two helpers below follow the same rule for their services.
bool flurryHears() { return TrackHelper::_useFlurry && TrackHelper::_eventUseFlurry; }
bool facebookHears() { return TrackHelper::_useFacebook && TrackHelper::_eventUseFacebook; }
bool appsFlyerHears() { return TrackHelper::_useAppsFlyer && TrackHelper::_eventUseAppsFlyer; }

}  // namespace

void AndroidTrackHelper::startFlurrySession(const char* apiKey) {
    // A null key goes on as "", since the bridge is still called and a null must not become a
    // std::string.
    kzq_android_flurry_startSession(apiKey != nullptr ? apiKey : "");
}

void AndroidTrackHelper::facebookAnalyticsInit() { kzq_android_fb_analytics_init(); }

void AndroidTrackHelper::startTalkingDataSession(const char* appId, const char* channel) {
    // Each argument is replaced on its own, so a null channel does not lose the app id.
    kzq_android_talkingdata_startSession(appId != nullptr ? appId : "", channel != nullptr ? channel : "");
}

void AndroidTrackHelper::initAppsFlyer(const std::string& devKey, const std::string& defaultCurrencyCode) {
    kzq_android_appsflyer_init(devKey, defaultCurrencyCode);
}

void AndroidTrackHelper::event(const char* name) {
    // The three checks are independent: one service being off does not keep the event from the
    // others.
    if (flurryHears()) kzq_android_flurry_logEvent(name);
    if (facebookHears()) kzq_android_fb_analytics_logEvent(name);
    if (appsFlyerHears()) kzq_android_appsflyer_logEvent(name);
}

void AndroidTrackHelper::eventWithParams(const char* name, const TrackParams& params) {
    // Uses the same conditions and order as event, so a change to the routing belongs in the three
    // helpers above, which serve both.
    if (flurryHears()) kzq_android_flurry_logEvent(name, params);
    if (facebookHears()) kzq_android_fb_analytics_logEvent(name, params);
    if (appsFlyerHears()) kzq_android_appsflyer_logEvent(name, params);
}

void AndroidTrackHelper::rated(const std::string& contentType, const std::string& contentId, int maxRating) {
    // Only the use flag is asked here. Clearing _eventUseFacebook silences generic events but
    // leaves this report and the other dedicated ones running.
    if (TrackHelper::_useFacebook) kzq_android_fb_analytics_rated(contentType, contentId, maxRating);
    if (TrackHelper::_useAppsFlyer) kzq_android_appsflyer_rated(contentType, contentId, maxRating);
}

// Flurry gets no call from this or any other dedicated report; it hears of a sign-up only if the
// game also sends a generic event.
void AndroidTrackHelper::signUp(int accountType, const std::string& accountId) {
    if (TrackHelper::_useFacebook) kzq_android_fb_analytics_signUp(accountType, accountId);
    if (TrackHelper::_useAppsFlyer) kzq_android_appsflyer_signUp(accountType, accountId);
}

void AndroidTrackHelper::completeTutorial(const std::string& tutorialId) {
    if (TrackHelper::_useFacebook) kzq_android_fb_analytics_completeTutorial(tutorialId);
    if (TrackHelper::_useAppsFlyer) kzq_android_appsflyer_completeTutorial(tutorialId);
}

void AndroidTrackHelper::unlockedAchievement(const std::string& achievementId) {
    if (TrackHelper::_useFacebook) kzq_android_fb_analytics_unlockedAchievement(achievementId);
    if (TrackHelper::_useAppsFlyer) kzq_android_appsflyer_unlockedAchievement(achievementId);
}

void AndroidTrackHelper::purchaseStart(float price, const std::string& currency, const std::string& productType,
                                       const std::string& productId, int numItems) {
    // Price, currency and item count go on as given, with no conversion or multiplication, so both
    // services receive the same figures.
    if (TrackHelper::_useFacebook) {
        kzq_android_fb_analytics_purchaseStart(price, currency, productType, productId, numItems);
    }
    if (TrackHelper::_useAppsFlyer) {
        kzq_android_appsflyer_purchaseStart(price, currency, productType, productId, numItems);
    }
}

void AndroidTrackHelper::purchaseCompleted(float price, const std::string& currency, const std::string& productType,
                                           const std::string& productId, int numItems) {
    // Start and completion are not paired here: nothing remembers an earlier purchaseStart, and
    // each completion is reported as often as it is called.
    if (TrackHelper::_useFacebook) {
        kzq_android_fb_analytics_purchaseCompleted(price, currency, productType, productId, numItems);
    }
    if (TrackHelper::_useAppsFlyer) {
        kzq_android_appsflyer_purchaseCompleted(price, currency, productType, productId, numItems);
    }
}

void AndroidTrackHelper::achievedLevel(int level, int score) {
    // The score is dropped for Facebook, whose bridge call takes the level alone. For level 5 and
    // score 900, Facebook gets 5 and AppsFlyer gets 5 and 900.
    if (TrackHelper::_useFacebook) kzq_android_fb_analytics_achievedLevel(level);
    if (TrackHelper::_useAppsFlyer) kzq_android_appsflyer_achievedLevel(level, score);
}

void AndroidTrackHelper::spendCredits(float credits, const std::string& itemOrService, int itemOrServiceNum) {
    if (TrackHelper::_useFacebook) kzq_android_fb_analytics_spendCredits(credits, itemOrService, itemOrServiceNum);
    if (TrackHelper::_useAppsFlyer) kzq_android_appsflyer_spendCredits(credits, itemOrService, itemOrServiceNum);
}

void AndroidTrackHelper::signIn(int accountType, const std::string& accountId) {
    // From here to the end the reports have a single receiver, so with _useAppsFlyer false they do
    // nothing at all.
    if (TrackHelper::_useAppsFlyer) kzq_android_appsflyer_signIn(accountType, accountId);
}

void AndroidTrackHelper::share(const std::string& what) {
    if (TrackHelper::_useAppsFlyer) kzq_android_appsflyer_share(what);
}

void AndroidTrackHelper::invite(const std::string& what) {
    if (TrackHelper::_useAppsFlyer) kzq_android_appsflyer_invite(what);
}

void AndroidTrackHelper::reengage(const std::string& what) {
    if (TrackHelper::_useAppsFlyer) kzq_android_appsflyer_reengage(what);
}

void AndroidTrackHelper::update(const std::string& what) {
    if (TrackHelper::_useAppsFlyer) kzq_android_appsflyer_update(what);
}

void AndroidTrackHelper::openedFromPushNotification() {
    if (TrackHelper::_useAppsFlyer) kzq_android_appsflyer_openedFromPushNotification();
}

}  // namespace kzq
