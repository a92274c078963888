/*
 * Builds analytics events and hands them to TrackHelper. The gameplay and shop events start from
 * playerParams and then add the machine, bet, time or win they need, while ad results start from
 * an empty set. Balance, level, machine and bet are read from Game at the moment of the call, so a
 * caller must report while they still describe what happened. Purchase, account, rating, level and
 * mission calls pass straight through.
 */
#include "logic/Track.h"

#include <utility>

#include "kzq/core/ClientUtils.h"
#include "kzq/core/Time.h"
#include "kzq/platform/TrackHelper.h"
#include "logic/BetConfig.h"
#include "logic/Game.h"

namespace {

using kzq::TrackHelper;
using kzq::TrackParams;

// Holds the replacement clock inside a function, so it exists from first use whatever the start-up
// order. An empty function stands for the device clock.
std::function<time_t()>& wallClock() {
    static std::function<time_t()> clock;
    return clock;
}

// Coins as double: 12345 hundredths give 123.45.
double coinsAsDouble(int64_t amount) { return static_cast<double>(amount) / 100.0; }
// Coins as int64: 12345 hundredths give 123, truncated toward zero.
long long coinsAsInt64(int64_t amount) { return static_cast<long long>(amount / 100); }

// "coin" and "level", which head almost every event.
TrackParams playerParams() {
    // The balance is the one at the time of the call: a win already credited is included, one
    // still to be credited is not.
    const Game* game = Game::getInstance();
    TrackParams params;
    TrackHelper::addParam(params, "coin", coinsAsDouble(game->coins));
    TrackHelper::addParam(params, "level", game->level);
    return params;
}

void addTimeParams(TrackParams& params) {
    // The emptiness test must come first, because calling an empty std::function throws.
    const time_t now = wallClock() ? wallClock()() : static_cast<time_t>(kzq::Time::getTimeInSeconds());
    struct tm local {};
    // The reentrant form fills the local struct instead of a shared buffer. The weekday then runs
    // from 0 for Sunday to 6, and the hour from 0 to 23.
    localtime_r(&now, &local);
    TrackHelper::addParam(params, "wday", local.tm_wday);
    TrackHelper::addParam(params, "hour", local.tm_hour);
    TrackHelper::addParam(params, "minute", local.tm_min);
}

void addSlot(TrackParams& params) { TrackHelper::addParam(params, "slot", Game::getInstance()->curSlotId); }

// In hundredths of a coin and for a single line; callers convert it for their event.
int32_t perLineBet() { return BetConfig::getBet(Game::getInstance()->betLevel); }

// Reports the bet per line, not the total bet: 250 hundredths go out as 2.5.
void addBetCoin(TrackParams& params) { TrackHelper::addParam(params, "betCoin", coinsAsDouble(perLineBet())); }

}  // namespace

void Track::openShop(bool result) {
    TrackParams params = playerParams();
    addTimeParams(params);
    // Sent as the number 1 or 0, not as a bool.
    TrackHelper::addParam(params, "result", result ? 1 : 0);
    TrackHelper::eventWithParams("openShop", params);
}

void Track::nocoin() {
    TrackParams params = playerParams();
    addTimeParams(params);
    TrackHelper::eventWithParams("nocoin", params);
}

void Track::doubleWin(int times, int64_t initCoins, int64_t winCoins) {
    TrackParams params = playerParams();
    TrackHelper::addParam(params, "times", times);
    TrackHelper::addParam(params, "initCoins", coinsAsDouble(initCoins));
    TrackHelper::addParam(params, "winCoins", coinsAsDouble(winCoins));
    TrackHelper::eventWithParams("doubleWin", params);
}

// Takes no arguments: the multiple and the win come from Game, so it must be called before another
// spin replaces them.
void Track::bigWin() {
    const Game* game = Game::getInstance();
    TrackParams params = playerParams();
    addSlot(params);
    TrackHelper::addParam(params, "winRate", game->winMultiple);
    addBetCoin(params);
    TrackHelper::addParam(params, "winCoin", coinsAsDouble(game->winCoins));
    TrackHelper::eventWithParams("bigWin", params);
}

void Track::bonusGame(int64_t win) {
    TrackParams params = playerParams();
    addSlot(params);
    addBetCoin(params);
    TrackHelper::addParam(params, "winCoin", coinsAsDouble(win));
    TrackHelper::eventWithParams("bonusGame", params);
}

void Track::freeSpin(int count, int64_t totalWin) {
    TrackParams params = playerParams();
    addSlot(params);
    TrackHelper::addParam(params, "freeSpinCount", count);
    addBetCoin(params);
    TrackHelper::addParam(params, "totalWinCoin", coinsAsDouble(totalWin));
    // The event name is all lower case, unlike the method's; reports are grouped by this exact
    // text.
    TrackHelper::eventWithParams("freespin", params);
}

void Track::jigsawBonusGame(int64_t win) {
    TrackParams params = playerParams();
    addSlot(params);
    // Whole coins, unlike the bonus game's event: a win of 12399 hundredths is sent as 123 here
    // and as 123.99 there.
    TrackHelper::addParam(params, "winCoin", coinsAsInt64(win));
    TrackHelper::eventWithParams("jigsawBonusGame", params);
}

void Track::jackpot(int elapse, int64_t win) {
    TrackParams params = playerParams();
    addSlot(params);
    TrackHelper::addParam(params, "elapse", elapse);
    TrackHelper::addParam(params, "winCoin", coinsAsInt64(win));
    TrackHelper::eventWithParams("jackpot", params);
}

void Track::flameFreeSpin(int spinCount, int64_t totalWin) {
    TrackParams params = playerParams();
    addSlot(params);
    TrackHelper::addParam(params, "spinCount", spinCount);
    // Integer division gives whole coins, so 250 hundredths are sent as 2, where addBetCoin would
    // send 2.5 under the same parameter name. The line count goes along as a separate parameter.
    TrackHelper::addParam(params, "betCoin", perLineBet() / 100);
    TrackHelper::addParam(params, "betLine", Game::getInstance()->betLineCount);
    TrackHelper::addParam(params, "totalWinCoin", coinsAsInt64(totalWin));
    TrackHelper::eventWithParams("flameFreeSpin", params);
}

void Track::onLoadAd(const std::string& name, int errorCode, int adLocation) {
    // Starts empty, so ad events carry neither balance nor level.
    TrackParams params;
    TrackHelper::addParam(params, "errorCode", errorCode);
    TrackHelper::addParam(params, "adLocation", adLocation);
    TrackHelper::addParam(params, "countryCode", kzq::ClientUtils::getISOCountryCode());
    TrackHelper::eventWithParams(name.c_str(), params);
}

void Track::achievedLevel(int level, int score) { TrackHelper::achievedLevel(level, score); }

void Track::purchaseStart(const std::string& orderId, const std::string& paymentMethod, float price,
                          const std::string& currency, const std::string& productType, const std::string& productId,
                          int numItems, float credits) {
    TrackHelper::purchaseStart(orderId, paymentMethod, price, currency, productType, productId, numItems, credits);
}

void Track::purchaseCompleted(const std::string& orderId, const std::string& paymentMethod, float price,
                              const std::string& currency, const std::string& productType, const std::string& productId,
                              int numItems, float credits) {
    TrackHelper::purchaseCompleted(orderId, paymentMethod, price, currency, productType, productId, numItems, credits);
}

void Track::applicationDidBecomeActive() { TrackHelper::applicationDidBecomeActive(); }

void Track::signUp(int accountType, const std::string& accountId) { TrackHelper::signUp(accountType, accountId); }

void Track::signIn(int accountType, const std::string& accountId) { TrackHelper::signIn(accountType, accountId); }

void Track::rate(int result) { TrackHelper::rate(result); }

void Track::missionBegin(const std::string& missionId) { TrackHelper::missionBegin(missionId); }

void Track::missionCompleted(const std::string& missionId) { TrackHelper::missionCompleted(missionId); }

void Track::missionFailed(const std::string& missionId, const std::string& reason) {
    TrackHelper::missionFailed(missionId, reason);
}

// Replaces the clock for all later events that carry time parameters, until the next call.
void Track::setWallClock(std::function<time_t()> clock) { wallClock() = std::move(clock); }
