#include "kzq/platform/TrackHelper.h"

#include <cstdarg>
#include <cstdio>
#include <utility>

#include "engine/Log.h"

namespace kzq {

bool TrackHelper::_useFlurry = false;
bool TrackHelper::_useTalkingData = false;
bool TrackHelper::_useFacebook = false;
bool TrackHelper::_useAppsFlyer = false;
bool TrackHelper::_eventUseFlurry = true;
bool TrackHelper::_eventUseTalkingData = true;
bool TrackHelper::_eventUseFacebook = true;
bool TrackHelper::_eventUseAppsFlyer = true;

namespace {

std::function<void(const std::string&, const TrackParams&)>& eventTap() {
    static std::function<void(const std::string&, const TrackParams&)> tap;
    return tap;
}

std::string formatted(const char* format, ...) __attribute__((format(printf, 1, 2)));

std::string formatted(const char* format, ...) {
    char buffer[256];
    va_list args;
    va_start(args, format);
    const int n = std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    if (n <= 0) return std::string();
    return std::string(buffer, static_cast<size_t>(n) < sizeof buffer ? static_cast<size_t>(n) : sizeof buffer - 1);
}

const char* rateResultText(int result) {
    switch (result) {
        case 1: return "agree";
        case 2: return "decline";
        case 3: return "remind";
        default: return "failed";
    }
}

}  // namespace

void TrackHelper::startFlurrySession(const char* apiKey) {
    (void)apiKey;
    _useFlurry = true;
    // TODO(platform services): not built yet; starts the Flurry session on the Java side.
}

void TrackHelper::facebookAnalyticsInit() {
    _useFacebook = true;
    // TODO(platform services): not built yet; starts Facebook app events on the Java side.
}

void TrackHelper::startTalkingDataSession(const char* appId, const char* channel) {
    (void)appId;
    (void)channel;
    _useTalkingData = true;
    // TODO(platform services): not built yet; starts TalkingData on the Java side.
}

void TrackHelper::initAppsFlyer(const std::string& devKey, const std::string& marketAppId,
                                const std::string& defaultCurrencyCode) {
    (void)devKey;
    (void)marketAppId;
    (void)defaultCurrencyCode;
    _useAppsFlyer = true;
    // TODO(platform services): not built yet; starts AppsFlyer on the Java side.
}

void TrackHelper::event(const char* name) {
    if (const auto& tap = eventTap()) tap(name, TrackParams());
    // TODO(platform services): not built yet; TalkingData, then the Java services
    // in use, each under its use and routing flags.
}

void TrackHelper::eventWithParams(const char* name, const TrackParams& params) {
    if (const auto& tap = eventTap()) tap(name, params);
    // TODO(platform services): not built yet; TalkingData takes the whole map here.
    const TrackParams* capped = &params;
    TrackParams firstTen;
    if (params.size() > static_cast<size_t>(kMaxParams)) {
        engine::log("error:TrackHelper event %s param count %ld exceeds %d", name, static_cast<long>(params.size()),
                    kMaxParams);
        auto it = params.begin();
        for (int i = 0; i < kMaxParams; ++i, ++it) firstTen.insert(*it);
        capped = &firstTen;
    }
    (void)capped;
    // TODO(platform services): not built yet; the capped map goes to Flurry,
    // Facebook analytics and AppsFlyer, each under its use and routing flags.
}

void TrackHelper::addParam(TrackParams& params, const char* key, int value) { params[key] = formatted("%d", value); }

void TrackHelper::addParam(TrackParams& params, const char* key, long long value) {
    params[key] = formatted("%lld", value);
}

void TrackHelper::addParam(TrackParams& params, const char* key, long value) {
    addParam(params, key, static_cast<long long>(value));
}

void TrackHelper::addParam(TrackParams& params, const char* key, double value) {
    params[key] = formatted("%.2f", value);
}

void TrackHelper::addParam(TrackParams& params, const char* key, const std::string& value) { params[key] = value; }

void TrackHelper::addParam(TrackParams& params, const char* key, const char* value) {
    params[key] = value != nullptr ? value : "";
}

void TrackHelper::routeOnly(bool flurry, bool talkingData, bool facebook, bool appsFlyer) {
    _eventUseFlurry = flurry;
    _eventUseTalkingData = talkingData;
    _eventUseFacebook = facebook;
    _eventUseAppsFlyer = appsFlyer;
}

void TrackHelper::rate(int result) {
    routeOnly(true, true, true, true);
    if (_useFlurry || _useTalkingData || _useFacebook || _useAppsFlyer) {
        TrackParams params;
        addParam(params, "result", rateResultText(result));
        eventWithParams("Rate", params);
    }
    // TODO(platform services): not built yet; for result 1 the Java "rated"
    // calls of Facebook analytics and AppsFlyer.
    setEventUseFlags(true);
}

void TrackHelper::signUp(int accountType, const std::string& accountId) {
    routeOnly(true, false, false, false);
    if (_useFlurry) {
        TrackParams params;
        addParam(params, "accountType", accountType);
        addParam(params, "accountIdentity", accountId);
        eventWithParams("signUp", params);
    }
    // TODO(platform services): not built yet; TalkingData's account and the Java
    // "signUp" calls of Facebook analytics and AppsFlyer.
    setEventUseFlags(true);
}

void TrackHelper::signIn(int accountType, const std::string& accountId) {
    routeOnly(true, false, true, false);
    if (_useFlurry || _useFacebook) {
        TrackParams params;
        addParam(params, "accountType", accountType);
        addParam(params, "accountIdentity", accountId);
        eventWithParams("signIn", params);
    }
    // TODO(platform services): not built yet; TalkingData's account and the Java
    // "signIn" call of AppsFlyer.
    setEventUseFlags(true);
}

void TrackHelper::purchase(const char* eventName, const std::string& orderId, const std::string& paymentMethod,
                           float price, const std::string& currency, const std::string& productType,
                           const std::string& productId, int numItems, float credits) {
    routeOnly(true, false, false, false);
    if (_useFlurry) {
        TrackParams params;
        addParam(params, "orderId", orderId);
        addParam(params, "paymentMethod", paymentMethod);
        addParam(params, "price", static_cast<double>(price));
        addParam(params, "currency", currency);
        addParam(params, "productType", productType);
        addParam(params, "productId", productId);
        addParam(params, "numItems", numItems);
        addParam(params, "credits", static_cast<double>(credits));
        eventWithParams(eventName, params);
    }
    // TODO(platform services): not built yet; TalkingData's charge calls and the
    // Java purchase calls of Facebook analytics and AppsFlyer.
    setEventUseFlags(true);
}

void TrackHelper::purchaseStart(const std::string& orderId, const std::string& paymentMethod, float price,
                                const std::string& currency, const std::string& productType,
                                const std::string& productId, int numItems, float credits) {
    purchase("PurchaseStart", orderId, paymentMethod, price, currency, productType, productId, numItems, credits);
}

void TrackHelper::purchaseCompleted(const std::string& orderId, const std::string& paymentMethod, float price,
                                    const std::string& currency, const std::string& productType,
                                    const std::string& productId, int numItems, float credits) {
    purchase("PurchaseCompleted", orderId, paymentMethod, price, currency, productType, productId, numItems, credits);
}

void TrackHelper::achievedLevel(int level, int score) {
    routeOnly(true, false, false, false);
    if (_useFlurry) {
        TrackParams params;
        addParam(params, "level", level);
        addParam(params, "score", score);
        eventWithParams("AchievedLevel", params);
    }
    // TODO(platform services): not built yet; TalkingData's level and the Java
    // "achievedLevel" calls of Facebook analytics and AppsFlyer.
    setEventUseFlags(true);
}

void TrackHelper::mission(const char* eventName, const std::string& missionId) {
    routeOnly(true, false, true, true);
    if (_useFacebook || _useTalkingData || _useAppsFlyer) {
        TrackParams params;
        addParam(params, "missionId", missionId);
        eventWithParams(eventName, params);
    }
    setEventUseFlags(true);
}

void TrackHelper::missionBegin(const std::string& missionId) {
    mission("MissionBegin", missionId);
    // TODO(platform services): not built yet; TalkingData's mission begin.
}

void TrackHelper::missionCompleted(const std::string& missionId) {
    mission("MissionCompleted", missionId);
    // TODO(platform services): not built yet; TalkingData's mission completion.
}

void TrackHelper::missionFailed(const std::string& missionId, const std::string& reason) {
    (void)reason;
    mission("MissionFailed", missionId);
    // TODO(platform services): not built yet; TalkingData's mission failure with the reason.
}

void TrackHelper::applicationDidBecomeActive() {}

void TrackHelper::setEventUseFlags(bool on) { routeOnly(on, on, on, on); }

void TrackHelper::setEventTap(std::function<void(const std::string&, const TrackParams&)> tap) {
    eventTap() = std::move(tap);
}

}  // namespace kzq
