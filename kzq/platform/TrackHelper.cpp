/*
 * Fans the game's analytics reports out to TalkingData's native calls and to AndroidTrackHelper,
 * with an optional tap that sees named events first. The start and init methods turn on a
 * provider's _use flag, which decides whether reports are built for it. A method that routes its
 * report narrows the shared _eventUse flags with routeOnly, sends a named event through
 * eventWithParams, makes the provider-specific calls and then sets the flags back to true. The
 * flags are plain statics without a lock, so a narrowed route applies to whatever event is sent
 * before that reset.
 */
#include "kzq/platform/TrackHelper.h"

#include <cstdarg>
#include <cstdio>
#include <utility>

#include "engine/JniHelper.h"
#include "engine/Log.h"
#include "engine/Value.h"
#include "kzq/android/AndroidTrackHelper.h"
#include "sdk/talkingdata/TalkingData.h"

namespace kzq {

// Each _use flag is turned on by the matching start or init method, and no method here turns it
// off again.
bool TrackHelper::_useFlurry = false;
bool TrackHelper::_useTalkingData = false;
bool TrackHelper::_useFacebook = false;
bool TrackHelper::_useAppsFlyer = false;
// The route of the event being sent, all true between reports. event and eventWithParams test the
// TalkingData flag together with _useTalkingData: the provider must be started and the event
// routed to it.
bool TrackHelper::_eventUseFlurry = true;
bool TrackHelper::_eventUseTalkingData = true;
bool TrackHelper::_eventUseFacebook = true;
bool TrackHelper::_eventUseAppsFlyer = true;
// Null until account stores what setAccount returned; achievedLevel can give TalkingData a level
// only after that.
TDCCAccount* TrackHelper::_tdAccount = nullptr;

namespace {

// TalkingData counts its account types after its own.
constexpr int kTalkingDataAccountTypeOffset = 11;
// The agreement reported as a rating to Facebook and AppsFlyer.
constexpr const char* kRatingContentType = "ContentTypeAppRating";
constexpr const char* kRatingContentId = "IDAppRating";
constexpr int kRatingMax = 5;

// A function-local static is built on first use, so the tap can be installed or called during
// static initialization elsewhere.
std::function<void(const std::string&, const TrackParams&)>& eventTap() {
    static std::function<void(const std::string&, const TrackParams&)> tap;
    return tap;
}

// The attribute makes the compiler check the arguments against the format. It sits on a separate
// declaration because GCC does not accept it in this place on a definition.
std::string formatted(const char* format, ...) __attribute__((format(printf, 1, 2)));

std::string formatted(const char* format, ...) {
    char buffer[256];
    va_list args;
    va_start(args, format);
    const int n = std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    if (n <= 0) return std::string();
    // vsnprintf returns the length the whole text would have had, not what it stored. 1e300 with
    // "%.2f" needs 304 characters, so the copy stops at the 255 that fit before the terminator;
    // using n itself would read past the buffer.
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

bool anyInUse() {
    return TrackHelper::_useFlurry || TrackHelper::_useTalkingData || TrackHelper::_useFacebook ||
           TrackHelper::_useAppsFlyer;
}

}  // namespace

void TrackHelper::startFlurrySession(const char* apiKey) {
    _useFlurry = true;
    AndroidTrackHelper::startFlurrySession(apiKey);
}

void TrackHelper::facebookAnalyticsInit() {
    _useFacebook = true;
    AndroidTrackHelper::facebookAnalyticsInit();
}

void TrackHelper::startTalkingDataSession(const char* appId, const char* channel) {
    _useTalkingData = true;
    AndroidTrackHelper::startTalkingDataSession(appId, channel);
    // TalkingData's native calls go through JNI and need the VM, so it is handed over here, before
    // any report can pass the _useTalkingData test set by this method.
    TDGAJniHelper::setJavaVM(engine::JniHelper::getJavaVM());
}

void TrackHelper::initAppsFlyer(const std::string& devKey, const std::string& marketAppId,
                                const std::string& defaultCurrencyCode) {
    (void)marketAppId;
    _useAppsFlyer = true;
    AndroidTrackHelper::initAppsFlyer(devKey, defaultCurrencyCode);
}

void TrackHelper::event(const char* name) {
    // The tap runs first and regardless of the provider flags, so it sees an event even when no
    // provider is started; an event without parameters reaches it with an empty map.
    if (const auto& tap = eventTap()) tap(name, TrackParams());
    if (_useTalkingData && _eventUseTalkingData) TDCCTalkingDataGA::onEvent(name, nullptr);
    AndroidTrackHelper::event(name);
}

void TrackHelper::eventWithParams(const char* name, const TrackParams& params) {
    if (const auto& tap = eventTap()) tap(name, params);
    if (_useTalkingData && _eventUseTalkingData) TDCCTalkingDataGA::onEvent(name, &params);
    // The limit applies to the Android call alone; the tap and TalkingData have already received
    // the full set.
    if (params.size() <= static_cast<size_t>(kMaxParams)) {
        AndroidTrackHelper::eventWithParams(name, params);
        return;
    }
    engine::log("error:TrackHelper event %s param count %ld exceeds %d", name, static_cast<long>(params.size()),
                kMaxParams);
    TrackParams firstTen;
    auto it = params.begin();
    // Being past the size check guarantees more than kMaxParams entries, so the iterator cannot
    // reach the end. With two entries too many, the last two in the map's iteration order are
    // dropped, not the last two added.
    for (int i = 0; i < kMaxParams; ++i, ++it) firstTen.insert(*it);
    AndroidTrackHelper::eventWithParams(name, firstTen);
}

void TrackHelper::eventWithParams(const char* name, const std::unordered_map<std::string, engine::Value>& params) {
    TrackParams texts;
    // Each value is flattened to text, so the typed overload shares the limit, tap and routing of
    // the text one.
    for (const auto& entry : params) texts[entry.first] = entry.second.asString();
    eventWithParams(name, texts);
}

// In every addParam overload a key already present is overwritten, so the last value wins.
void TrackHelper::addParam(TrackParams& params, const char* key, int value) { params[key] = formatted("%d", value); }

void TrackHelper::addParam(TrackParams& params, const char* key, long long value) {
    params[key] = formatted("%lld", value);
}

void TrackHelper::addParam(TrackParams& params, const char* key, long value) {
    // Without an overload of its own a long would be ambiguous between int, long long and double.
    addParam(params, key, static_cast<long long>(value));
}

void TrackHelper::addParam(TrackParams& params, const char* key, double value) {
    // Two decimals also hide the float rounding of prices: 4.99f widens to about 4.98999977 and is
    // sent as "4.99".
    params[key] = formatted("%.2f", value);
}

void TrackHelper::addParam(TrackParams& params, const char* key, const std::string& value) { params[key] = value; }

void TrackHelper::addParam(TrackParams& params, const char* key, const char* value) {
    // Assigning a null pointer to a std::string is undefined, so null becomes the empty text.
    params[key] = value != nullptr ? value : "";
}

// Replaces all four flags at once, so nothing of an earlier route survives. A caller has to end
// with setEventUseFlags(true), or later plain events keep the narrowed route.
void TrackHelper::routeOnly(bool flurry, bool talkingData, bool facebook, bool appsFlyer) {
    _eventUseFlurry = flurry;
    _eventUseTalkingData = talkingData;
    _eventUseFacebook = facebook;
    _eventUseAppsFlyer = appsFlyer;
}

void TrackHelper::rate(int result) {
    routeOnly(true, true, true, true);
    // The named event is built only if some provider is started, so the tap does not see "Rate"
    // before that either.
    if (anyInUse()) {
        TrackParams params;
        addParam(params, "result", rateResultText(result));
        eventWithParams("Rate", params);
    }
    // Only an agreement counts as a rating, and it is reported with the maximum of 5; rate(2)
    // sends just the "Rate" event with "decline".
    if (result == 1) AndroidTrackHelper::rated(kRatingContentType, kRatingContentId, kRatingMax);
    setEventUseFlags(true);
}

void TrackHelper::account(int accountType, const std::string& accountId) {
    if (!_useTalkingData) return;
    _tdAccount = TDCCAccount::setAccount(accountId.c_str());
    // The game's type 1 becomes 12 for TalkingData. A null account is kept as null, which makes
    // achievedLevel skip its setLevel.
    if (_tdAccount != nullptr) _tdAccount->setAccountType(accountType + kTalkingDataAccountTypeOffset);
}

void TrackHelper::signUp(int accountType, const std::string& accountId) {
    // TalkingData is routed out of the named event because account below reports the sign-up to
    // it; routing it in would report the same step twice.
    routeOnly(true, false, false, false);
    if (_useFlurry) {
        TrackParams params;
        addParam(params, "accountType", accountType);
        addParam(params, "accountIdentity", accountId);
        eventWithParams("signUp", params);
    }
    account(accountType, accountId);
    AndroidTrackHelper::signUp(accountType, accountId);
    setEventUseFlags(true);
}

void TrackHelper::signIn(int accountType, const std::string& accountId) {
    // Unlike signUp, the named event is also routed to Facebook, so either provider being started
    // is enough to build it.
    routeOnly(true, false, true, false);
    if (_useFlurry || _useFacebook) {
        TrackParams params;
        addParam(params, "accountType", accountType);
        addParam(params, "accountIdentity", accountId);
        eventWithParams("signIn", params);
    }
    account(accountType, accountId);
    AndroidTrackHelper::signIn(accountType, accountId);
    setEventUseFlags(true);
}

// share and the four methods after it build no named event: the Android call runs under the flags
// as they stand, and the reset leaves all of them on.
void TrackHelper::share(const std::string& what) {
    AndroidTrackHelper::share(what);
    setEventUseFlags(true);
}

void TrackHelper::invite(const std::string& what) {
    AndroidTrackHelper::invite(what);
    setEventUseFlags(true);
}

void TrackHelper::reengage(const std::string& what) {
    AndroidTrackHelper::reengage(what);
    setEventUseFlags(true);
}

void TrackHelper::update(const std::string& what) {
    AndroidTrackHelper::update(what);
    setEventUseFlags(true);
}

void TrackHelper::openedFromPushNotification() {
    AndroidTrackHelper::openedFromPushNotification();
    setEventUseFlags(true);
}

void TrackHelper::completeTutorial(const std::string& tutorialId) {
    // TalkingData gets the tutorial as a named event, having no call of its own here, so its flag
    // stays on; unlockedAchievement does the same.
    routeOnly(true, true, false, false);
    if (_useFlurry || _useTalkingData) {
        TrackParams params;
        addParam(params, "tutorialId", tutorialId);
        eventWithParams("CompleteTutorial", params);
    }
    AndroidTrackHelper::completeTutorial(tutorialId);
    setEventUseFlags(true);
}

void TrackHelper::unlockedAchievement(const std::string& achievementId) {
    routeOnly(true, true, false, false);
    if (_useFlurry || _useTalkingData) {
        TrackParams params;
        addParam(params, "achievementId", achievementId);
        eventWithParams("UnlockedAchievement", params);
    }
    AndroidTrackHelper::unlockedAchievement(achievementId);
    setEventUseFlags(true);
}

// The named event shared by purchaseStart and purchaseCompleted. It leaves the route narrowed to
// Flurry, also when Flurry is not started, and the callers restore the flags after their own
// calls.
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
}

void TrackHelper::purchaseStart(const std::string& orderId, const std::string& paymentMethod, float price,
                                const std::string& currency, const std::string& productType,
                                const std::string& productId, int numItems, float credits) {
    purchase("PurchaseStart", orderId, paymentMethod, price, currency, productType, productId, numItems, credits);
    // TalkingData receives the charge through its own call instead of the named event. The price,
    // currency and credits are given only here, so the order id must be the one purchaseCompleted
    // passes later.
    if (_useTalkingData) {
        TDCCVirtualCurrency::onChargeRequest(orderId.c_str(), productId.c_str(), static_cast<double>(price),
                                             currency.c_str(), static_cast<double>(credits), paymentMethod.c_str());
    }
    AndroidTrackHelper::purchaseStart(price, currency, productType, productId, numItems);
    setEventUseFlags(true);
}

void TrackHelper::purchaseCompleted(const std::string& orderId, const std::string& paymentMethod, float price,
                                    const std::string& currency, const std::string& productType,
                                    const std::string& productId, int numItems, float credits) {
    purchase("PurchaseCompleted", orderId, paymentMethod, price, currency, productType, productId, numItems, credits);
    // The success carries nothing but the order id, which TalkingData matches to the earlier
    // charge request.
    if (_useTalkingData) TDCCVirtualCurrency::onChargeSuccess(orderId.c_str());
    AndroidTrackHelper::purchaseCompleted(price, currency, productType, productId, numItems);
    setEventUseFlags(true);
}

void TrackHelper::achievedLevel(int level, int score) {
    routeOnly(true, false, false, false);
    if (_useFlurry) {
        TrackParams params;
        addParam(params, "level", level);
        addParam(params, "score", score);
        eventWithParams("AchievedLevel", params);
    }
    // The level belongs to a TalkingData account, so before account has stored one it is not sent
    // to TalkingData; the score never goes there.
    if (_useTalkingData && _tdAccount != nullptr) _tdAccount->setLevel(level);
    AndroidTrackHelper::achievedLevel(level, score);
    setEventUseFlags(true);
}

void TrackHelper::spendCredits(float credits, const std::string& itemOrService, int itemOrServiceNum) {
    routeOnly(true, false, false, false);
    if (_useFlurry) {
        TrackParams params;
        addParam(params, "credits", static_cast<double>(credits));
        addParam(params, "itemOrService", itemOrService);
        addParam(params, "itemOrServiceNum", itemOrServiceNum);
        eventWithParams("SpendCredits", params);
    }
    if (_useTalkingData) {
        // The credits are passed as given, beside the number of items, without any multiplication
        // here.
        TDCCItem::onPurchase(itemOrService.c_str(), itemOrServiceNum, static_cast<double>(credits));
    }
    AndroidTrackHelper::spendCredits(credits, itemOrService, itemOrServiceNum);
    setEventUseFlags(true);
}

void TrackHelper::receiveCredits(float credits, const std::string& reason) {
    // Only TalkingData is told of received credits, through its own call; no named event is built,
    // so the tap sees nothing. useItemOrService works the same way.
    routeOnly(false, false, false, false);
    if (_useTalkingData) TDCCVirtualCurrency::onReward(static_cast<double>(credits), reason.c_str());
    setEventUseFlags(true);
}

void TrackHelper::useItemOrService(const std::string& item, int num) {
    routeOnly(false, false, false, false);
    if (_useTalkingData) TDCCItem::onUse(item.c_str(), num);
    setEventUseFlags(true);
}

void TrackHelper::mission(const char* eventName, const std::string& missionId) {
    // TalkingData is left out of the route because each caller reports the mission to it through
    // TDCCMission with the same id. The narrowed flags stay in force until the caller resets them.
    routeOnly(true, false, true, true);
    if (_useFacebook || _useTalkingData || _useAppsFlyer) {
        TrackParams params;
        addParam(params, "missionId", missionId);
        eventWithParams(eventName, params);
    }
}

void TrackHelper::missionBegin(const std::string& missionId) {
    mission("MissionBegin", missionId);
    if (_useTalkingData) TDCCMission::onBegin(missionId.c_str());
    setEventUseFlags(true);
}

void TrackHelper::missionCompleted(const std::string& missionId) {
    mission("MissionCompleted", missionId);
    if (_useTalkingData) TDCCMission::onCompleted(missionId.c_str());
    setEventUseFlags(true);
}

void TrackHelper::missionFailed(const std::string& missionId, const std::string& reason) {
    mission("MissionFailed", missionId);
    // The reason goes to TalkingData alone; the named event carries just the mission id.
    if (_useTalkingData) TDCCMission::onFailed(missionId.c_str(), reason.c_str());
    setEventUseFlags(true);
}

void TrackHelper::applicationDidBecomeActive() {}

void TrackHelper::setEventUseFlags(bool on) { routeOnly(on, on, on, on); }

// Replaces the previous tap, as there is room for one; an empty function removes it, since both
// senders test the tap before calling it.
void TrackHelper::setEventTap(std::function<void(const std::string&, const TrackParams&)> tap) {
    eventTap() = std::move(tap);
}

}  // namespace kzq
