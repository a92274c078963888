// The Android side of kzq::TrackHelper: the reports that reach Flurry,
// Facebook app events and AppsFlyer through their Java classes, each only to
// the services kzq::TrackHelper has started (and, for generic events, whose
// routing flag is set). No state of its own; game thread only.
#pragma once

#include <string>

#include "kzq/platform/TrackHelper.h"

namespace kzq {

class AndroidTrackHelper {
public:
    // The services' Java starts.
    static void startFlurrySession(const char* apiKey);
    static void facebookAnalyticsInit();
    static void startTalkingDataSession(const char* appId, const char* channel);
    static void initAppsFlyer(const std::string& devKey, const std::string& defaultCurrencyCode);

    // A generic event to Flurry, Facebook app events and AppsFlyer, in that
    // order; an empty map reaches none of them.
    static void event(const char* name);
    static void eventWithParams(const char* name, const TrackParams& params);

    // Dedicated reports, to the services named.
    // Facebook app events and AppsFlyer.
    static void rated(const std::string& contentType, const std::string& contentId, int maxRating);
    static void signUp(int accountType, const std::string& accountId);
    static void completeTutorial(const std::string& tutorialId);
    static void unlockedAchievement(const std::string& achievementId);
    static void purchaseStart(float price, const std::string& currency, const std::string& productType,
                              const std::string& productId, int numItems);
    static void purchaseCompleted(float price, const std::string& currency, const std::string& productType,
                                  const std::string& productId, int numItems);
    // Facebook app events with the level, AppsFlyer with both.
    static void achievedLevel(int level, int score);
    static void spendCredits(float credits, const std::string& itemOrService, int itemOrServiceNum);
    // AppsFlyer only.
    static void signIn(int accountType, const std::string& accountId);
    static void share(const std::string& what);
    static void invite(const std::string& what);
    static void reengage(const std::string& what);
    static void update(const std::string& what);
    static void openedFromPushNotification();
};

}  // namespace kzq
