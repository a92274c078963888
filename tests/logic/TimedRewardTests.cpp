// The timed lobby bonus, the daily bonus, the share and rating rewards, the
// expiries and the local reminders.
#include <gtest/gtest.h>

#include "logic/ConfigMan.h"
#include "logic/EventMan.h"
#include "logic/Game.h"
#include "logic/LogicMan.h"
#include "support/GameFixture.h"

namespace {

constexpr int64_t kHour = 3600;
constexpr int64_t kDay = 24 * kHour;

// Each test starts at noon of a local day, so an offset of 12 hours lands on the next midnight and
// the day cases below can be read from their offsets. The singletons are shared by all tests,
// which is why SetUp resets the core before it sets the clock.
class TimedRewardTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::resetGameCore();
        start = testsupport::localTime(2015, 3, 2, 12, 0, 0);
        testsupport::setServerTime(start);
    }
    // Offsets count from start, not from the previous call: at(29) followed by at(30) moves the
    // clock by one second.
    void at(int64_t offset) { testsupport::setServerTime(start + offset); }

    int64_t start = 0;
    Game* game = Game::getInstance();
    LogicMan* logic = LogicMan::getInstance();
    ConfigMan* config = ConfigMan::getInstance();
};

TEST_F(TimedRewardTest, TheTimedBonusFillsFromTheLastCollection) {
    config->levelBonusCoins = {{0, 1000}};
    config->levelBonusInterval = {{0, 3600}};
    struct Case {
        int64_t since;  // seconds after the last collection
        int64_t paid;
    };
    // The pay grows linearly and is cut to whole coins: 900 of 3600 seconds give 250, 3599 give
    // 999 and one second gives 0. It stops at 1000 after a full interval, and a collection time 50
    // seconds ahead of the clock pays nothing.
    const Case cases[] = {{900, 250}, {3600, 1000}, {10000, 1000}, {1, 0}, {3599, 999}, {-50, 0}};
    for (const Case& c : cases) {
        game->bonusTime = start - c.since;
        game->coins = 0;
        testsupport::EventJournal journal({kEventTypeCollectBonus});
        logic->collectBonus();
        EXPECT_EQ(game->coins, c.paid) << c.since;
        EXPECT_EQ(game->bonusTime, start) << c.since;  // moved to now whatever was paid
        EXPECT_EQ(journal.names.size(), c.paid >= 1 ? 1u : 0u) << c.since;
    }
}

TEST_F(TimedRewardTest, TheDailyBonusCountsConsecutiveDays) {
    struct Case {
        int64_t at;
        int result;  // 0: nothing done
        int day;
    };
    // The cases build on each other, so their order matters. The last one comes a second less than
    // 24 hours after the one before, yet counts as the next day because the date has changed.
    const Case cases[] = {
        {0, 1, 1},                  // the first check ever
        {kHour, 0, 1},              // same day
        {12 * kHour, 2, 2},         // just after midnight
        {kDay + 11 * kHour, 0, 2},  // 23:00 of that day
        {2 * kDay, 3, 3},
        {4 * kDay, 1, 1},  // a day missed: start again
        {5 * kDay - 1, 2, 2},
    };
    for (const Case& c : cases) {
        at(c.at);
        EXPECT_EQ(logic->checkDailyBonus(), c.result) << c.at;
        EXPECT_EQ(game->dailyBonusDay, c.day) << c.at;
        // The check time moves even when the result is 0.
        EXPECT_EQ(game->checkDailyBonusTime, start + c.at) << c.at;
    }
}

TEST_F(TimedRewardTest, TheDailyBonusFollowsLocalDaysAcrossADaylightSavingChange) {
    testsupport::ScopedTimeZone zone("Europe/Berlin");
    // 2015-03-29 has 23 hours in Berlin.
    const int64_t saturday = testsupport::localTime(2015, 3, 28, 23, 30, 0);
    testsupport::setServerTime(saturday);
    EXPECT_EQ(logic->checkDailyBonus(), 1);
    // Only 23 hours and 15 minutes after the first check, because the clocks skip an hour this
    // night. Counting full 24-hour spans would miss this day.
    testsupport::setServerTime(testsupport::localTime(2015, 3, 29, 23, 45, 0));
    EXPECT_EQ(logic->checkDailyBonus(), 2);
    // Twenty minutes later, but past midnight, so another day counts.
    testsupport::setServerTime(testsupport::localTime(2015, 3, 30, 0, 5, 0));
    EXPECT_EQ(logic->checkDailyBonus(), 3);
}

TEST_F(TimedRewardTest, NothingBeforeTheServerTime) {
    // Cleared after SetUp has set the clock, so that the flag alone holds back every call below.
    game->serverTimeReady = false;
    game->coins = 10;
    game->bonusTime = 5;
    logic->collectBonus();
    EXPECT_EQ(logic->checkDailyBonus(), 0);
    logic->onShareSuccess(nullptr);
    game->jackpotStartTime = 1;
    logic->updateTimeInSeconds(1.0f);
    EXPECT_EQ(game->coins, 10);
    EXPECT_EQ(game->bonusTime, 5);
    EXPECT_EQ(game->dailyBonusDay, 0);
    EXPECT_EQ(game->lastShareTime, 0);
    EXPECT_EQ(game->jackpotStartTime, 1);
}

TEST_F(TimedRewardTest, TheFirstShareOfADayPays) {
    struct Case {
        int64_t at;
        int64_t coins;
    };
    // The date decides, not the time passed: 13 hours is 01:00 of the next day and pays a second
    // 20000, while the shares at 1 and 14 hours repeat a day already paid.
    const Case cases[] = {{0, 20000}, {kHour, 20000}, {13 * kHour, 40000}, {14 * kHour, 40000}};
    game->coins = 0;
    testsupport::EventJournal journal({kEventTypeCoinChanged});
    for (const Case& c : cases) {
        at(c.at);
        logic->onShareSuccess(nullptr);
        EXPECT_EQ(game->coins, c.coins) << c.at;
        // An unpaid share moves the time too.
        EXPECT_EQ(game->lastShareTime, start + c.at);
    }
    EXPECT_EQ(journal.names.size(), 2u);
}

TEST_F(TimedRewardTest, RatingPaysItsRewardWhenThereIsOne) {
    testsupport::TrackJournal track;
    kzq::TrackHelper::_useFlurry = true;
    game->coins = 0;
    // No reward is configured yet, so this attempt pays nothing but is still reported, which gives
    // the first of the two "agree" results.
    logic->onRateDidAttemptToRateApp(nullptr);
    EXPECT_EQ(game->coins, 0);
    config->rateRewardCoins = 700;
    logic->onRateDidAttemptToRateApp(nullptr);
    logic->onRateDidDeclineToRateApp(nullptr);
    logic->onRateConnectMarketFailed(nullptr);
    logic->onRateDidRequestReminderToRateApp(nullptr);
    EXPECT_EQ(game->coins, 700);
    std::vector<std::string> results;
    for (const auto& params : track.named("Rate")) results.push_back(params.at("result"));
    EXPECT_EQ(results, (std::vector<std::string>{"agree", "agree", "decline", "failed", "remind"}));
    // The flag is static and would carry over into later tests. A failed EXPECT does not end the
    // test, so this line is still reached.
    kzq::TrackHelper::_useFlurry = false;
}

TEST_F(TimedRewardTest, CollectionsAndTheFlameModeExpireOnTheTick) {
    // One common start with three different durations makes each expiry fall on a tick of its own:
    // 30, 50 and 100 seconds.
    config->jackpotDuration = 100;
    config->flameDuration = 50;
    config->flameTime = 30;
    game->jackpotStartTime = start;
    game->jackpotFlag = 7;
    game->jackpotCoins = 500;
    game->spinsSinceFirstJackpotSymbol = 12;
    game->flameStartTime = start;
    game->flameProgress = 4;
    game->flameModeStartTime = start;
    testsupport::EventJournal journal(
        {kEventTypeJackpotExpire, kEventTypeFlameExpire, kEventTypeFlameModeExpire, kEventTypeUpdateTime});
    at(29);
    logic->updateTimeInSeconds(1.0f);
    EXPECT_EQ(journal.names, std::vector<std::string>{kEventTypeUpdateTime});
    at(30);
    logic->updateTimeInSeconds(1.0f);
    EXPECT_EQ(game->flameModeStartTime, 0);
    at(50);
    logic->updateTimeInSeconds(1.0f);
    EXPECT_EQ(game->flameProgress, 0);
    at(99);
    logic->updateTimeInSeconds(1.0f);
    EXPECT_EQ(game->jackpotFlag, 7);
    at(100);  // exactly at the duration
    logic->updateTimeInSeconds(1.0f);
    EXPECT_EQ(game->jackpotFlag, 0);
    EXPECT_EQ(game->jackpotCoins, 0);
    EXPECT_EQ(game->jackpotStartTime, 0);
    // The expiry clears the flag, coins and start time of the collection but leaves this counter.
    EXPECT_EQ(game->spinsSinceFirstJackpotSymbol, 12);
    // Five ticks give five time updates, and an expiry is sent ahead of its own tick's update.
    // Each expiry appears once, so later ticks do not repeat it.
    EXPECT_EQ(journal.names,
              (std::vector<std::string>{kEventTypeUpdateTime, kEventTypeFlameModeExpire, kEventTypeUpdateTime,
                                        kEventTypeFlameExpire, kEventTypeUpdateTime, kEventTypeUpdateTime,
                                        kEventTypeJackpotExpire, kEventTypeUpdateTime}));
}

TEST_F(TimedRewardTest, RemindersStartWhenTheBonusIsFullButNotBeforeHalfAnHour) {
    struct Case {
        int64_t since;  // seconds since the last collection; the bonus fills in 7200
        int64_t first;
    };
    // The first delay is what remains of 7200 seconds, but at least 1800: after 6000 seconds the
    // remaining 1200 are raised to 1800. A collection time in the future counts as just collected,
    // giving 7200 rather than 7700.
    const Case cases[] = {{0, 7200}, {3600, 3600}, {6000, 1800}, {99999, 1800}, {-500, 7200}};
    for (const Case& c : cases) {
        game->bonusTime = start - c.since;
        // The schedule: the first, then 4, 10, 18 hours and 1, 2, 4, 7, 11, 16, 22, 30 days after it.
        const std::vector<int64_t> delays = logic->localNotificationDelays();
        ASSERT_EQ(delays.size(), 12u);
        EXPECT_EQ(delays.front(), c.first) << c.since;
        // Later reminders are counted from the first one, not from now: with a first delay of 1800
        // the second is 16200.
        EXPECT_EQ(delays[1], c.first + 4 * kHour);
        EXPECT_EQ(delays[3], c.first + 18 * kHour);
        EXPECT_EQ(delays[4], c.first + kDay);
        EXPECT_EQ(delays.back(), c.first + 30 * kDay);
        logic->scheduleLocalNotifcation();  // reaches the platform, which keeps nothing here
    }
}

}  // namespace
