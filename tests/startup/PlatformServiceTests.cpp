// The booted game with the platform services' Java side: what reaches the
// system's notifications, the quit dialog's confirmation and the answers of the
// sharing service, read off the app's recording Java classes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Director.h"
#include "engine/input/EventDispatcher.h"
#include "kzq/BuildSettings.h"
#include "kzq/core/CommonUtils.h"
#include "kzq/platform/TrackHelper.h"
#include "kzq/platform/UMengShareHelper.h"
#include "logic/ConfigMan.h"
#include "logic/EventMan.h"
#include "logic/Game.h"
#include "logic/LogicMan.h"
#include "startup/StartupSupport.h"
#include "support/GameFixture.h"
#include "support/HandOver.h"
#include "support/JavaSide.h"

namespace {

using startuptest::AssetFolder;
using startuptest::Boot;
using startuptest::javaCalls;
using ::testing::ElementsAre;
using ::testing::SizeIs;
using testsupport::setAnswer;

constexpr int64_t kHour = 3600;
constexpr int64_t kDay = 24 * kHour;
// The device has been up this long; the server's clock is ahead of it by the offset.
constexpr int64_t kUpTime = 100000;
constexpr int64_t kServerOffset = 1700000000 - kUpTime;

// Puts the game on the server's clock, kUpTime seconds after the device booted.
void serverClock() {
    setAnswer("device.upTimeMillis", std::to_string(kUpTime * 1000));
    Game* game = Game::getInstance();
    game->serverTimeReady = true;
    game->serverTimeOffset = kServerOffset;
    ASSERT_EQ(game->getGameTime(), kUpTime + kServerOffset);
}

TEST(PlatformServiceTest, RemindersGoToTheSystemAtTheirDelaysAndBecomingActiveCancelsThem) {
    Boot boot;
    ASSERT_TRUE(boot.launch());
    boot.advance(0.1);
    serverClock();
    Game* game = Game::getInstance();
    ConfigMan::getInstance()->levelBonusInterval = {{0, 7200}};
    const int64_t now = game->getGameTime();
    const std::vector<std::string> messages = {"Your free bonus coins are ready. Come and collect them!",
                                               "The reels are waiting for you. Spin now!"};

    // Twice to the background: 5000 s before the bonus is full, then with it
    // full long ago (the first reminder never comes before half an hour).
    struct Case {
        int64_t bonusTime;
        int64_t first;
    };
    const Case cases[] = {{now - 2200, 5000}, {0, 1800}};
    const int64_t after[] = {0,        4 * kHour, 10 * kHour, 18 * kHour, 1 * kDay,  2 * kDay,
                             4 * kDay, 7 * kDay,  11 * kDay,  16 * kDay,  22 * kDay, 30 * kDay};
    const size_t before = javaCalls("LocalNotification.scheduleNotification").size();
    for (const Case& c : cases) {
        game->bonusTime = c.bonusTime;
        boot.host.enterBackground();
        boot.host.enterForeground();
    }
    const std::vector<std::vector<std::string>> scheduled = javaCalls("LocalNotification.scheduleNotification");
    ASSERT_THAT(scheduled, SizeIs(before + 24));
    for (size_t round = 0; round < 2; ++round) {
        for (size_t i = 0; i < 12; ++i) {
            const std::vector<std::string>& call = scheduled[before + round * 12 + i];
            SCOPED_TRACE("round " + std::to_string(round) + ", reminder " + std::to_string(i + 1));
            ASSERT_THAT(call, SizeIs(6));
            EXPECT_EQ(call[0], std::to_string(i + 1));  // the id
            EXPECT_EQ(call[1], std::to_string(0x7f020000));
            EXPECT_EQ(call[2], "Quorvane");
            EXPECT_EQ(call[3], "Quorvane");
            EXPECT_THAT(messages, ::testing::Contains(call[4]));
            EXPECT_EQ(call[5], std::to_string(cases[round].first + after[i]));
        }
    }
    // Each return to the foreground cancels them all: once at launch, once per return.
    EXPECT_THAT(javaCalls("LocalNotification.cancelAllNotifications"), SizeIs(3));
}

// The Back key opens the dialog; confirming saves the game on the game thread
// while the dialog's Java thread waits, and only then does the app end.
TEST(PlatformServiceTest, ConfirmingTheQuitDialogSavesBeforeTheAppEnds) {
    Boot boot;
    ASSERT_TRUE(boot.launch());
    boot.advance(0.1);
    Game::getInstance()->setCoins(424200);
    setAnswer("quitdialog.answer", "confirm");
    const size_t reminders = javaCalls("LocalNotification.scheduleNotification").size();
    const ino_t before = startuptest::saveFileIdentity();

    engine::Director::getInstance()->getEventDispatcher()->dispatchKeyboard(engine::KeyCode::Back, false);
    ASSERT_THAT(javaCalls("QuitDialog.show"), SizeIs(1));
    EXPECT_EQ(startuptest::saveFileIdentity(), before);  // nothing until the game thread drains

    ASSERT_TRUE(testsupport::drainUntil([] { return !javaCalls("QuitDialog.finish").empty(); }));
    EXPECT_NE(startuptest::saveFileIdentity(), before);
    EXPECT_FALSE(engine::Director::getInstance()->isAnimating());
    EXPECT_THAT(javaCalls("LocalNotification.scheduleNotification"), SizeIs(reminders + 12));
    // The reminders were scheduled before the app ended.
    const std::vector<std::string> names = startuptest::javaCallNames();
    const auto last = std::find(names.rbegin(), names.rend(), "LocalNotification.scheduleNotification");
    const auto finish = std::find(names.rbegin(), names.rend(), "QuitDialog.finish");
    EXPECT_LT(finish - names.rbegin(), last - names.rbegin());
    Game::getInstance()->resetState();
    ASSERT_TRUE(kzq::CommonUtils::loadObjectFromFile(LogicMan::getInstance()->getDataPath(), *Game::getInstance(),
                                                     kzq::settings::kSaveFileKey, kzq::settings::kSaveFileOffset,
                                                     kzq::settings::kSaveFileMask, false));
    EXPECT_EQ(Game::getInstance()->coins, 424200);
}

// The game's own channel has an empty share key: sharing never starts, and a
// share asked for reaches no Java side.
TEST(PlatformServiceTest, WithoutAShareKeyAShareDoesNothing) {
    Boot boot;
    ASSERT_TRUE(boot.launch());
    boot.advance(0.1);
    kzq::UMengShareHelper* share = kzq::UMengShareHelper::getInstance();
    EXPECT_FALSE(share->isEnabled());
    share->share("nocoin", "text", "market://details?id=kzq.quorvane");
    EXPECT_THAT(javaCalls("UMengShare.init"), ::testing::IsEmpty());
    EXPECT_THAT(javaCalls("UMengShare.share"), ::testing::IsEmpty());
}

TEST(PlatformServiceTest, AChannelWithAShareKeyStartsSharingAndTheFirstShareOfADayPays) {
    AssetFolder assets;
    assets.writeChannel(startuptest::channelJsonWith("umengShareConfig",
                                                     R"({"appKey": "share-key", "orient": 1, "supportPlatforms": [3, 1],
                                "platformAppIds": {"3": "wx-id"}, "platformAppSecrets": {"3": "wx-secret"}})"));
    Boot boot;
    ASSERT_TRUE(boot.launch());
    boot.advance(0.1);
    EXPECT_THAT(javaCalls("UMengShare.init"),
                ::testing::ElementsAre(std::vector<std::string>{"share-key", "[3, 1]", "{3=wx-id}"}));
    kzq::UMengShareHelper* share = kzq::UMengShareHelper::getInstance();
    ASSERT_TRUE(share->isEnabled());

    serverClock();
    ConfigMan::getInstance()->dailyFirstShareRewardCoins = 50000;
    Game* game = Game::getInstance();
    game->lastShareTime = 0;
    const int64_t coins = game->coins;
    testsupport::EventJournal journal({kEventTypeCoinChanged});
    int answered = 0;
    share->addEventListener(kzq::kEventTypeShareSuccess, &answered, [&answered](kzq::WEvent*) { ++answered; });
    // Shares answered by the sharing service's Java thread: the first of the day pays.
    share->share("nocoin", "text", "market://details?id=kzq.quorvane");
    share->share("nocoin", "text", "market://details?id=kzq.quorvane");
    ASSERT_TRUE(testsupport::drainUntil([&] { return answered == 2; }));
    setAnswer("umengshare.shareResult", "cancel");  // the player backs out
    share->share("nocoin", "text", "market://details?id=kzq.quorvane");
    EXPECT_FALSE(testsupport::drainUntil([&] { return answered > 2; }, std::chrono::milliseconds(200)));
    share->removeAllForListener(&answered);
    EXPECT_EQ(game->coins, coins + 50000);
    EXPECT_EQ(journal.names.size(), 1u);
    EXPECT_EQ(game->lastShareTime, kUpTime + kServerOffset);
}

// The channel enables the prompt: its set-up reaches the Java side with the
// game's texts and store link, and the player's answers, made on the prompt's
// Java thread, pay the rating reward (when there is one) and are reported.
TEST(PlatformServiceTest, TheRatingPromptIsSetUpAtStartAndItsAnswersPayAndReport) {
    Boot boot;
    ASSERT_TRUE(boot.launch());
    boot.advance(0.1);
    EXPECT_THAT(javaCalls("AppRater.init"), ElementsAre(std::vector<std::string>{"3", "5", "0.5", "0.5", "false"}));
    EXPECT_THAT(javaCalls("AppRater.setRateTitle"), ElementsAre(std::vector<std::string>{"Enjoying the game?"}));
    EXPECT_THAT(javaCalls("AppRater.setButtonLabel"),
                ElementsAre(std::vector<std::string>{"Rate now", "Later", "No, thanks"}));
    EXPECT_THAT(javaCalls("AppRater.setRateUrl"),
                ElementsAre(std::vector<std::string>{"market://details?id=kzq.quorvane"}));
    // A big win, a jackpot and a level-up each count as one significant event.
    LogicMan::getInstance()->onBigWin();
    LogicMan::getInstance()->onJackpot();
    LogicMan::getInstance()->onLevelUp();
    EXPECT_THAT(javaCalls("AppRater.logEvent"),
                ElementsAre(std::vector<std::string>{"false"}, std::vector<std::string>{"false"},
                            std::vector<std::string>{"false"}));

    testsupport::TrackJournal track;
    kzq::TrackHelper::_useFlurry = true;
    testsupport::EventJournal journal({kEventTypeCoinChanged});
    Game* game = Game::getInstance();
    const int64_t coins = game->coins;
    struct Case {
        const char* answer;
        int32_t reward;
        int64_t paid;
    };
    const Case cases[] = {
        {"agree", 0, 0}, {"agree", 700, 700}, {"decline", 700, 0}, {"remind", 700, 0}, {"failed", 700, 0}};
    int64_t expected = coins;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.answer) + " with a reward of " + std::to_string(c.reward));
        ConfigMan::getInstance()->rateRewardCoins = c.reward;
        setAnswer("apprater.answer", c.answer);
        const size_t reports = track.named("Rate").size();
        boot.host.enterBackground();
        boot.host.enterForeground();  // a check point
        ASSERT_TRUE(testsupport::drainUntil([&] { return track.named("Rate").size() == reports + 1; }));
        expected += c.paid;
        EXPECT_EQ(game->coins, expected);
    }
    EXPECT_EQ(journal.names.size(), 1u);  // only the paid answer
    std::vector<std::string> results;
    for (const auto& params : track.named("Rate")) results.push_back(params.at("result"));
    EXPECT_EQ(results, (std::vector<std::string>{"agree", "agree", "decline", "remind", "failed"}));
    kzq::TrackHelper::_useFlurry = false;
}

}  // namespace
