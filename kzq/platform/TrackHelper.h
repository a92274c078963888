// The one front door for usage analytics: game code reports what happened and
// each report goes, as a generic event or as a service's own call, to the
// analytics services the channel configuration started (Flurry, Facebook app
// events and AppsFlyer through their Java classes, TalkingData through its
// native library). Reports before a service starts never reach it. Static
// operations only; game thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <unordered_map>

namespace engine {
class Value;
}

class TDCCAccount;

namespace kzq {

// Parameters of an event, in byte order of their names.
using TrackParams = std::map<std::string, std::string>;

class TrackHelper {
public:
    // Flurry, Facebook app events and AppsFlyer get at most this many
    // parameters, the first in key order; TalkingData gets them all.
    static constexpr int kMaxParams = 10;

    // Start operations: mark the service as in use for the process and start it.
    static void startFlurrySession(const char* apiKey);
    static void facebookAnalyticsInit();
    // Also hands the process's Java VM to TalkingData's native library.
    static void startTalkingDataSession(const char* appId, const char* channel);
    // The market app id is not passed on.
    static void initAppsFlyer(const std::string& devKey, const std::string& marketAppId,
                              const std::string& defaultCurrencyCode);

    // A generic event to every service in use whose routing flag is set;
    // more than kMaxParams parameters log an "error:" line.
    static void event(const char* name);
    static void eventWithParams(const char* name, const TrackParams& params);
    // The same, each value in its own text form.
    static void eventWithParams(const char* name, const std::unordered_map<std::string, engine::Value>& params);

    // Store a value as text under key: int "%d", int64 "%lld", double "%.2f",
    // text unchanged. A key given twice keeps the last value.
    static void addParam(TrackParams& params, const char* key, int value);
    static void addParam(TrackParams& params, const char* key, long long value);
    static void addParam(TrackParams& params, const char* key, long value);
    static void addParam(TrackParams& params, const char* key, double value);
    static void addParam(TrackParams& params, const char* key, const std::string& value);
    static void addParam(TrackParams& params, const char* key, const char* value);

    // Dedicated reports: each sends its generic event to the services listed
    // in its comment, then the services' own calls; all leave every routing
    // flag set.
    // result: 0 failed, 1 agree, 2 decline, 3 remind; "Rate" to all; an
    // agreement is also "rated" at Facebook and AppsFlyer.
    static void rate(int result);
    // "signUp" to Flurry, "signIn" to Flurry and Facebook; TalkingData's
    // account (type + 11); Facebook's and AppsFlyer's sign-up, AppsFlyer's sign-in.
    static void signUp(int accountType, const std::string& accountId);
    static void signIn(int accountType, const std::string& accountId);
    // AppsFlyer only.
    static void share(const std::string& what);
    static void invite(const std::string& what);
    static void reengage(const std::string& what);
    static void update(const std::string& what);
    static void openedFromPushNotification();
    // "CompleteTutorial" / "UnlockedAchievement" to Flurry and TalkingData;
    // Facebook's and AppsFlyer's own.
    static void completeTutorial(const std::string& tutorialId);
    static void unlockedAchievement(const std::string& achievementId);
    // "PurchaseStart" / "PurchaseCompleted" to Flurry; TalkingData's charge;
    // Facebook's and AppsFlyer's own. price in the currency, credits in coins.
    static void purchaseStart(const std::string& orderId, const std::string& paymentMethod, float price,
                              const std::string& currency, const std::string& productType, const std::string& productId,
                              int numItems, float credits);
    static void purchaseCompleted(const std::string& orderId, const std::string& paymentMethod, float price,
                                  const std::string& currency, const std::string& productType,
                                  const std::string& productId, int numItems, float credits);
    // "AchievedLevel" to Flurry; TalkingData's level once an account is known;
    // Facebook's and AppsFlyer's own.
    static void achievedLevel(int level, int score);
    // "SpendCredits" to Flurry; TalkingData's item purchase; Facebook's and AppsFlyer's own.
    static void spendCredits(float credits, const std::string& itemOrService, int itemOrServiceNum);
    // TalkingData only.
    static void receiveCredits(float credits, const std::string& reason);
    static void useItemOrService(const std::string& item, int num);
    // "MissionBegin" / "MissionCompleted" / "MissionFailed" to Flurry, Facebook
    // and AppsFlyer when Facebook, TalkingData or AppsFlyer is in use; TalkingData's own.
    static void missionBegin(const std::string& missionId);
    static void missionCompleted(const std::string& missionId);
    static void missionFailed(const std::string& missionId, const std::string& reason);
    // Does nothing on this platform.
    static void applicationDidBecomeActive();

    // Sets all four routing flags.
    static void setEventUseFlags(bool on);

    // Sees every generic event (name and whole map) before it is routed, also
    // when no service is in use: for tests and the headless runner. Empty by default.
    static void setEventTap(std::function<void(const std::string&, const TrackParams&)> tap);

    static bool _useFlurry;
    static bool _useTalkingData;
    static bool _useFacebook;
    static bool _useAppsFlyer;
    static bool _eventUseFlurry;
    static bool _eventUseTalkingData;
    static bool _eventUseFacebook;
    static bool _eventUseAppsFlyer;
    // TalkingData's account of the last sign-up or sign-in; null before.
    static TDCCAccount* _tdAccount;

private:
    static void account(int accountType, const std::string& accountId);
    static void purchase(const char* eventName, const std::string& orderId, const std::string& paymentMethod,
                         float price, const std::string& currency, const std::string& productType,
                         const std::string& productId, int numItems, float credits);
    static void mission(const char* eventName, const std::string& missionId);
    static void routeOnly(bool flurry, bool talkingData, bool facebook, bool appsFlyer);
};

}  // namespace kzq
