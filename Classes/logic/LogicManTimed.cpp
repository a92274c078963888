// The clocks and small rewards: the timed lobby bonus, the daily bonus, the
// share and rating rewards, the expiries, the local reminders and the hooks of
// the platform services. Everything here runs on the game clock.
#include <ctime>
#include <string>

#include "engine/base/Director.h"
#include "engine/nodes/Scene.h"
#include "kzq/core/ClientUtils.h"
#include "kzq/core/CommonUtils.h"
#include "kzq/core/Localization.h"
#include "kzq/core/Random.h"
#include "kzq/platform/AdLogicMan.h"
#include "kzq/platform/LeaderboardHelper.h"
#include "kzq/platform/LocalNotification.h"
#include "logic/ConfigMan.h"
#include "logic/EventMan.h"
#include "logic/Game.h"
#include "logic/LogicMan.h"
#include "logic/TaskMan.h"
#include "logic/Track.h"
#include "view/DailyBonusPopup.h"

namespace {

constexpr int kPopupZOrder = 999;
constexpr int64_t kHour = 3600;
constexpr int64_t kDay = 24 * kHour;
// The reminders after the first one: three within the first day, then eight over a month.
constexpr int64_t kReminderOffsets[] = {4 * kHour, 10 * kHour, 18 * kHour, 1 * kDay,  2 * kDay, 4 * kDay,
                                        7 * kDay,  11 * kDay,  16 * kDay,  22 * kDay, 30 * kDay};

// Calendar days between two game-clock times, on the low 32 bits of both.
int daysBetween(int64_t later, int64_t earlier) {
    return kzq::CommonUtils::datediff(static_cast<int32_t>(later), static_cast<int32_t>(earlier));
}

std::string localizedText(const char* key) { return kzq::Localization::getInstance()->getLocalizedString(key); }

}  // namespace

// Pays the share of the timed bonus that has filled since the last collection and starts the next
// fill. Before the server time is known nothing is paid and the bonus time stays as it was.
void LogicMan::collectBonus() {
    Game* game = Game::getInstance();
    if (!game->serverTimeReady) return;
    const ConfigMan* config = ConfigMan::getInstance();
    const int64_t full = config->getBonusCoin(game->level);
    const int64_t interval = config->getBonusInterval(game->level);
    const int64_t now = game->getGameTime();
    const int64_t last = game->bonusTime;
    int64_t amount = 0;
    if (now < last) {
        amount = 0;
    } else if (now >= last + interval) {
        amount = full;
    } else {
        // The part filled so far, in single precision as the bonus node shows it.
        amount = static_cast<int64_t>(static_cast<float>(full) * static_cast<float>(now - last) /
                                      static_cast<float>(interval));
    }
    game->setCoins(game->coins + amount);
    // Every collection restarts the fill, one that paid only a part or nothing at all included.
    // The event, by contrast, is sent only when something was paid.
    game->bonusTime = now;
    if (amount >= 1) EventMan::getInstance()->dispatchEvent(kEventTypeCollectBonus);
}

// Returns the bonus day offered, or 0 when there is none to offer.
int LogicMan::checkDailyBonus() {
    Game* game = Game::getInstance();
    if (!game->serverTimeReady) return 0;
    const int64_t prev = game->checkDailyBonusTime;
    const int64_t now = game->getGameTime();
    // Stored on every check, so the day count below runs from the last check and not from the last
    // bonus collected.
    game->checkDailyBonusTime = now;
    int day = 0;
    if (prev != 0) {
        const int d = daysBetween(now, prev);
        if (d == 0) return offerUncollectedDailyBonus();
        // A check on the very next day continues the streak, so day 3 becomes 4; a gap of two or
        // more days, or a clock that went back a day, starts again at 1. With no earlier check the
        // stored day is simply raised by one.
        day = d == 1 ? game->dailyBonusDay + 1 : 1;
    } else {
        day = game->dailyBonusDay + 1;
    }
    game->dailyBonusDay = day;
    // Set before the popup is tried, so a bonus whose popup could not be shown can be offered
    // again by a later check on the same day.
    game->dailyBonusPendingDay = day;
    showDailyBonusPopup();
    return day;
}

int LogicMan::offerUncollectedDailyBonus() {
    Game* game = Game::getInstance();
    // A bonus is still waiting only while the pending day is non-zero and equals the current bonus
    // day.
    if (game->dailyBonusPendingDay == 0 || game->dailyBonusPendingDay != game->dailyBonusDay) return 0;
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (scene == nullptr) return 0;
    for (const engine::Node* child : scene->getChildren()) {
        if (dynamic_cast<const DailyBonusPopup*>(child) != nullptr) return 0;  // on screen already
    }
    return showDailyBonusPopup() ? game->dailyBonusDay : 0;
}

bool LogicMan::showDailyBonusPopup() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (scene == nullptr) return false;
    DailyBonusPopup* popup = DailyBonusPopupLoader::getInstance()->loadNode("ccb/DailyBonusPopup.ccbi", nullptr);
    if (popup == nullptr) return false;
    scene->addChild(popup, kPopupZOrder);
    return true;
}

void LogicMan::updateTimeInSeconds(float dt) {
    (void)dt;
    if (!Game::getInstance()->serverTimeReady) return;
    checkJackpotTime();
    checkFlameTime();
    EventMan::getInstance()->dispatchEvent(kEventTypeUpdateTime);
}

void LogicMan::checkJackpotTime() {
    Game* game = Game::getInstance();
    const int64_t now = game->getGameTime();
    // A start time of 0 means no jackpot is running. With a duration of 60 and a start at 1000 it
    // expires from 1060 on.
    if (game->jackpotStartTime > 0 && now - game->jackpotStartTime >= ConfigMan::getInstance()->jackpotDuration) {
        game->jackpotFlag = 0;
        game->jackpotCoins = 0;
        // Clearing the start time makes the expiry happen once instead of at every tick, and doing
        // so before the event lets listeners see the finished state.
        game->jackpotStartTime = 0;
        EventMan::getInstance()->dispatchEvent(kEventTypeJackpotExpire);
    }
}

// Two separate timers are checked: the one for flame progress, which loses its progress on expiry,
// and the one for the flame mode itself. Both can expire in the same tick.
void LogicMan::checkFlameTime() {
    Game* game = Game::getInstance();
    const ConfigMan* config = ConfigMan::getInstance();
    const int64_t now = game->getGameTime();
    if (game->flameStartTime > 0 && now - game->flameStartTime >= config->flameDuration) {
        game->flameStartTime = 0;
        game->flameProgress = 0;
        EventMan::getInstance()->dispatchEvent(kEventTypeFlameExpire);
    }
    if (game->flameModeStartTime > 0 && now - game->flameModeStartTime >= config->flameTime) {
        game->flameModeStartTime = 0;
        // Read before the event so that a listener ending the mode shows up as a changed count,
        // and the mode is not ended a second time. This relies on dispatchEvent running its
        // listeners before it returns.
        const uint64_t endsBefore = flameModeEnds_;
        EventMan::getInstance()->dispatchEvent(kEventTypeFlameModeExpire);
        // No slot scene heard it (the lobby or a side game shows): the mode ends here.
        if (flameModeEnds_ == endsBefore) endFlameFreeSpin();
    }
}

void LogicMan::updateTimeInMinutes(float dt) {
    (void)dt;
    if (Game::getInstance()->serverTimeReady) TaskMan::getInstance()->checkTasks();
}

// Gives twelve delays in seconds from now: the time until the lobby bonus is full, then that time
// plus each of the eleven offsets.
std::vector<int64_t> LogicMan::localNotificationDelays() const {
    const Game* game = Game::getInstance();
    const int64_t interval = ConfigMan::getInstance()->getBonusInterval(game->level);
    // Before the server time the device's calendar time stands in.
    const int64_t now = game->serverTimeReady ? game->getGameTime() : static_cast<int64_t>(time(nullptr));
    int64_t elapsed = now - game->bonusTime;
    // A bonus time ahead of the clock counts as just collected, so the wait is never longer than
    // one interval. With an interval of 3600 and 1000 elapsed the first delay is 2600, unless the
    // minimum is larger, and the second 2600 + 14400 = 17000.
    if (elapsed < 0) elapsed = 0;
    int64_t first = interval > elapsed ? interval - elapsed : 0;
    if (first < kMinNotificationDelay) first = kMinNotificationDelay;
    std::vector<int64_t> delays = {first};
    for (int64_t offset : kReminderOffsets) delays.push_back(first + offset);
    return delays;
}

void LogicMan::scheduleLocalNotifcation() {
    const std::string& title = kzq::ClientUtils::getLocalizedAppName();
    // Ids run from 1 in the order of the delays, so each scheduling uses the same ids 1 to 12
    // again.
    int id = 1;
    for (int64_t at : localNotificationDelays()) {
        const char* message = getRandomNotifyMsg();
        kzq::LocalNotification::scheduleAndroidNotification(at, title.c_str(), title.c_str(), message, id);
        ++id;
    }
}

// The pointer holds until a later call picks the same text and assigns its string anew, so callers
// should use it at once.
const char* LogicMan::getRandomNotifyMsg() {
    // The returned text must outlive the call, as the localized table's does.
    static std::string texts[2];
    const uint32_t pick = kzq::Random::i32RandomUniform(1);
    texts[pick] = localizedText(pick == 0 ? "notify.msg1" : "notify.msg2");
    return texts[pick].c_str();
}

void LogicMan::onRateConnectMarketFailed(kzq::WEvent* event) {
    (void)event;
    // The rating outcomes are tracked as 0 for a market that could not be reached, 1 for an
    // attempt to rate, 2 for a refusal and 3 for a wish to be reminded.
    Track::rate(0);
}

void LogicMan::onRateDidAttemptToRateApp(kzq::WEvent* event) {
    (void)event;
    Game* game = Game::getInstance();
    const int32_t reward = ConfigMan::getInstance()->rateRewardCoins;
    // A reward of zero or less changes no coins and sends no event; the attempt is tracked either
    // way.
    if (reward > 0) {
        game->setCoins(game->coins + reward);
        EventMan::getInstance()->dispatchEvent(kEventTypeCoinChanged);
    }
    Track::rate(1);
}

void LogicMan::onRateDidDeclineToRateApp(kzq::WEvent* event) {
    (void)event;
    Track::rate(2);
}

void LogicMan::onRateDidRequestReminderToRateApp(kzq::WEvent* event) {
    (void)event;
    Track::rate(3);
}

void LogicMan::onLeaderboardUnavail() {}

void LogicMan::onLeaderboardAuthSuccess(kzq::WEvent* event) { (void)event; }

void LogicMan::onLeaderboardAuthFailed(kzq::WEvent* event) { (void)event; }

void LogicMan::openLeaderboard() { kzq::LeaderboardHelper::getInstance()->showLeaderboard(); }

void LogicMan::onShareSuccess(kzq::WEvent* event) {
    (void)event;
    Game* game = Game::getInstance();
    // Leaves lastShareTime untouched, so a share made before the server time is known does not use
    // up the day's reward.
    if (!game->serverTimeReady) return;
    const int64_t now = game->getGameTime();
    // Only a share on a different calendar day from the last one pays; further shares that day
    // just move the time forward.
    if (daysBetween(now, game->lastShareTime) != 0) {
        game->setCoins(game->coins + ConfigMan::getInstance()->dailyFirstShareRewardCoins);
        EventMan::getInstance()->dispatchEvent(kEventTypeCoinChanged);
    }
    game->lastShareTime = now;
}

void LogicMan::onCompleteRewardedVideo(kzq::WEvent* event) { (void)event; }

void LogicMan::setEnableAdLevel(int level) {
    enableAdLevel_ = level;
    // A player exactly at the level qualifies. The comparison is made only at this call, with the
    // level held at that moment.
    kzq::AdLogicMan::getInstance()->enableAd(Game::getInstance()->level >= enableAdLevel_, true);
}
