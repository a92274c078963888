// The game's analytics events: names, parameters in their text forms, and the
// player's situation added to each.
#include <gtest/gtest.h>

#include "engine/testing/LogCapture.h"
#include "logic/BetConfig.h"
#include "logic/Game.h"
#include "logic/Track.h"
#include "support/GameFixture.h"

namespace {

using kzq::TrackParams;

// Calls the Track functions on a prepared game and compares the events that reach the journal, a
// list of names with text parameter maps. SetUp gives the shared Game instance fixed money, level,
// slot and bet, so the expected texts can be written out by hand; a test changes those fields
// before the call when it needs other values. Money is held in hundredths of a coin, so 500 coins
// are sent as "5.00". The journal belongs to one test, while the game and the clock outlive it and
// have to be set again.
class TrackTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::resetGameCore();
        game->coins = 500;
        game->level = 3;
        game->curSlotId = 4;
        game->betLevel = 1;
        game->betLineCount = 25;
        BetConfig::setBetConfigs({250}, {0});
    }
    // The clock is installed through a static call, so a fixed time left in place would carry over
    // into the next test.
    void TearDown() override { Track::setWallClock(nullptr); }

    // Expects exactly one event of that name. The result refers to a static that the next call
    // overwrites, so use it at once. With no event it is an empty map, and a following at()
    // throws.
    const TrackParams& only(const char* name) {
        const auto events = journal.named(name);
        EXPECT_EQ(events.size(), 1u) << name;
        static TrackParams last;
        last = events.empty() ? TrackParams() : events.front();
        return last;
    }

    testsupport::TrackJournal journal;
    Game* game = Game::getInstance();
};

TEST_F(TrackTest, EveryEventWithItsParameters) {
    // The events with wday, hour and minute read this clock; Sunday counts as day 0.
    Track::setWallClock([] { return static_cast<time_t>(testsupport::localTime(2015, 3, 1, 7, 5, 0)); });  // a Sunday
    game->winMultiple = 200;
    game->winCoins = 50000;
    Track::openShop(true);
    Track::nocoin();
    Track::doubleWin(3, 1000, 4000);
    Track::bigWin();
    Track::bonusGame(199);
    Track::freeSpin(12, 123456);
    Track::jigsawBonusGame(199);
    Track::jackpot(3600, 12345);
    Track::flameFreeSpin(9, 99999);
    Track::onLoadAd("adLoaded", -2, 1);
    struct Case {
        const char* name;
        TrackParams params;
    };
    const TrackParams player = {{"coin", "5.00"}, {"level", "3"}};
    // Adds the player's coin and level to the expected map. insert leaves a key that is already
    // there alone, so a case's own value would win.
    const auto with = [&](TrackParams extra, bool withPlayer = true) {
        if (withPlayer) extra.insert(player.begin(), player.end());
        return extra;
    };
    const Case cases[] = {
        {"openShop", with({{"wday", "0"}, {"hour", "7"}, {"minute", "5"}, {"result", "1"}})},
        {"nocoin", with({{"wday", "0"}, {"hour", "7"}, {"minute", "5"}})},
        {"doubleWin", with({{"times", "3"}, {"initCoins", "10.00"}, {"winCoins", "40.00"}})},
        {"bigWin", with({{"slot", "4"}, {"winRate", "200"}, {"betCoin", "2.50"}, {"winCoin", "500.00"}})},
        {"bonusGame", with({{"slot", "4"}, {"betCoin", "2.50"}, {"winCoin", "1.99"}})},
        {"freespin", with({{"slot", "4"}, {"freeSpinCount", "12"}, {"betCoin", "2.50"}, {"totalWinCoin", "1234.56"}})},
        {"jigsawBonusGame", with({{"slot", "4"}, {"winCoin", "1"}})},
        {"jackpot", with({{"slot", "4"}, {"elapse", "3600"}, {"winCoin", "123"}})},
        {"flameFreeSpin",
         with({{"slot", "4"}, {"spinCount", "9"}, {"betCoin", "2"}, {"betLine", "25"}, {"totalWinCoin", "999"}})},
        // Without the Java side the device has no country.
        {"adLoaded", with({{"errorCode", "-2"}, {"adLocation", "1"}, {"countryCode", ""}}, false)},
    };
    // Stops here on a wrong count, because the loop below indexes the journal by case number.
    ASSERT_EQ(journal.events.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(journal.events[i].first, cases[i].name);
        EXPECT_EQ(journal.events[i].second, cases[i].params) << cases[i].name;
    }
    // The largest event stays within the services' limit of ten.
    EXPECT_EQ(only("flameFreeSpin").size(), 7u);
}

TEST_F(TrackTest, TheShopResultAndTheValuesAtTheMomentOfTheCall) {
    Track::openShop(false);
    EXPECT_EQ(only("openShop").at("result"), "0");
    // The balance is read when the event is sent, not when the fixture was built: -12345 becomes
    // "-123.45".
    game->coins = -12345;
    Track::bonusGame(-199);
    EXPECT_EQ(only("bonusGame").at("coin"), "-123.45");
    EXPECT_EQ(only("bonusGame").at("winCoin"), "-1.99");
    Track::jigsawBonusGame(-199);  // truncated toward zero
    EXPECT_EQ(only("jigsawBonusGame").at("winCoin"), "-1");
}

TEST_F(TrackTest, MoreThanTenParametersAreLoggedAndCut) {
    TrackParams params;
    // Builds the keys k0 to k10, one more than the ten allowed.
    for (int i = 0; i < 11; ++i) kzq::TrackHelper::addParam(params, ("k" + std::to_string(i)).c_str(), i);
    engine::testing::LogCapture log;
    kzq::TrackHelper::eventWithParams("wide", params);
    EXPECT_TRUE(log.contains("error:TrackHelper event wide param count 11 exceeds 10"));
    // The tap sees the whole map (TalkingData takes it all).
    EXPECT_EQ(only("wide").size(), 11u);
}

TEST_F(TrackTest, ParameterTexts) {
    TrackParams params;
    kzq::TrackHelper::addParam(params, "int", -7);
    kzq::TrackHelper::addParam(params, "int64", static_cast<long long>(123456789012));
    // The double nearest to 0.995 lies slightly below it, so two decimals give 0.99 and not 1.00.
    kzq::TrackHelper::addParam(params, "double", 0.995);
    kzq::TrackHelper::addParam(params, "two", 2.0);
    kzq::TrackHelper::addParam(params, "text", std::string("a b"));
    kzq::TrackHelper::addParam(params, "text", "replaced");
    EXPECT_EQ(
        params,
        (TrackParams{
            {"int", "-7"}, {"int64", "123456789012"}, {"double", "0.99"}, {"two", "2.00"}, {"text", "replaced"}}));
}

TEST_F(TrackTest, DedicatedReportsReachNoServiceUntilOneStarts) {
    Track::signUp(2, "id");
    Track::signIn(2, "id");
    Track::rate(1);
    Track::missionBegin("DailyTask1");
    Track::achievedLevel(4, 0);
    EXPECT_TRUE(journal.events.empty());
    // From here the same calls are recorded, but only those that Flurry takes.
    kzq::TrackHelper::startFlurrySession("key");
    Track::signIn(2, "id");
    Track::achievedLevel(4, 0);
    Track::missionBegin("DailyTask1");  // not for Flurry alone
    ASSERT_EQ(journal.events.size(), 2u);
    EXPECT_EQ(journal.events[0].second, (TrackParams{{"accountType", "2"}, {"accountIdentity", "id"}}));
    EXPECT_EQ(journal.events[1].second, (TrackParams{{"level", "4"}, {"score", "0"}}));
    // The flag is static and is cleared so that later tests begin with no service started.
    kzq::TrackHelper::_useFlurry = false;
}

}  // namespace
