// The one front door for usage analytics: game code reports what happened and
// the reports go to the analytics services the channel configuration started.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace kzq {

// Parameters of an event, in byte order of their names.
using TrackParams = std::map<std::string, std::string>;

class TrackHelper {
public:
    // Services that take at most this many parameters get the first ones in key order.
    static constexpr int kMaxParams = 10;

    // Start operations: mark the service as in use and start it.
    static void startFlurrySession(const char* apiKey);
    static void facebookAnalyticsInit();
    static void startTalkingDataSession(const char* appId, const char* channel);
    static void initAppsFlyer(const std::string& devKey, const std::string& marketAppId,
                              const std::string& defaultCurrencyCode);

    // A generic event without and with parameters, to every service in use.
    static void event(const char* name);
    static void eventWithParams(const char* name, const TrackParams& params);

    // Store a value as text under key: int "%d", int64 "%lld", double "%.2f",
    // text unchanged. A key given twice keeps the last value.
    static void addParam(TrackParams& params, const char* key, int value);
    static void addParam(TrackParams& params, const char* key, long long value);
    static void addParam(TrackParams& params, const char* key, long value);
    static void addParam(TrackParams& params, const char* key, double value);
    static void addParam(TrackParams& params, const char* key, const std::string& value);
    static void addParam(TrackParams& params, const char* key, const char* value);

    // Dedicated reports.
    // result: 0 failed, 1 agree, 2 decline, 3 remind.
    static void rate(int result);
    static void signUp(int accountType, const std::string& accountId);
    static void signIn(int accountType, const std::string& accountId);
    static void purchaseStart(const std::string& orderId, const std::string& paymentMethod, float price,
                              const std::string& currency, const std::string& productType, const std::string& productId,
                              int numItems, float credits);
    static void purchaseCompleted(const std::string& orderId, const std::string& paymentMethod, float price,
                                  const std::string& currency, const std::string& productType,
                                  const std::string& productId, int numItems, float credits);
    static void achievedLevel(int level, int score);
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

private:
    static void purchase(const char* eventName, const std::string& orderId, const std::string& paymentMethod,
                         float price, const std::string& currency, const std::string& productType,
                         const std::string& productId, int numItems, float credits);
    static void mission(const char* eventName, const std::string& missionId);
    static void routeOnly(bool flurry, bool talkingData, bool facebook, bool appsFlyer);
};

}  // namespace kzq
