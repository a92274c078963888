// The session's timers as start-up leaves them, under stepped frames: the
// gateway asked at once and every 10 s until it answers, then the logic server
// at once and every 5 s until it answers, then the 1 s and 60 s ticks. Every
// request goes to a port where nothing listens, so each one comes back as one
// "kEventTypeMsgError"; the replies are handed to the game as their
// processors hand them over.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "logic/Game.h"
#include "logic/GameEvents.h"
#include "logic/LogicMan.h"
#include "logic/S2CGetServerInfo.h"
#include "logic/S2CGetServerList.h"
#include "logic/TaskMan.h"
#include "startup/StartupSupport.h"
#include "support/GameFixture.h"

namespace {

using startuptest::Boot;
using testsupport::EventJournal;

constexpr const char* kNothingListens = "127.0.0.1:1";
// How long to watch for a request that must not have been sent.
constexpr std::chrono::milliseconds kQuietSpell(500);

engine::Director* director() { return engine::Director::getInstance(); }

bool scheduled(void (LogicMan::*method)(float)) {
    return director()->getScheduler()->isScheduled(method, LogicMan::getInstance());
}

// Frames until the game clock reads `at` seconds.
void advanceTo(Boot& boot, double at) { boot.advance(at - director()->getElapsedTime()); }

TEST(SessionTimerTest, GatewayEveryTenSecondsUntilItAnswersThenTheLogicServerEveryFiveThenTheTicks) {
    // The game clock follows the frames, so each tick reads a new time.
    Game::setUpTimeSource([] { return static_cast<int64_t>(1000.0 + director()->getElapsedTime()); });
    LogicMan* logic = LogicMan::getInstance();
    logic->setGatewayUrl(std::string(kNothingListens) + "/quorvane_gateserver/api.php");
    EventJournal errors({kEventTypeMsgError});
    Boot boot;
    ASSERT_TRUE(boot.launch());

    // The first gateway request leaves during start-up, the next ones every 10 s.
    ASSERT_TRUE(startuptest::awaitCount(errors, 1));
    advanceTo(boot, 9.9);
    EXPECT_FALSE(startuptest::awaitCount(errors, 2, kQuietSpell));
    advanceTo(boot, 10.05);
    ASSERT_TRUE(startuptest::awaitCount(errors, 2));
    advanceTo(boot, 20.05);
    ASSERT_TRUE(startuptest::awaitCount(errors, 3));
    EXPECT_EQ(errors.names.size(), 3u);
    EXPECT_FALSE(scheduled(&LogicMan::periodGetServerInfo));

    // The gateway answers: its poll stops, the logic server is asked at once
    // and every 5 s.
    S2CGetServerList list;
    list.logicServer = std::string("http://") + kNothingListens;
    logic->onGetServerList(&list);
    EXPECT_FALSE(scheduled(&LogicMan::periodGetServerList));
    ASSERT_TRUE(startuptest::awaitCount(errors, 4));
    advanceTo(boot, 24.9);
    EXPECT_FALSE(startuptest::awaitCount(errors, 5, kQuietSpell));
    advanceTo(boot, 25.1);
    ASSERT_TRUE(startuptest::awaitCount(errors, 5));
    advanceTo(boot, 30.1);
    ASSERT_TRUE(startuptest::awaitCount(errors, 6));
    // No gateway request any more: 10 s after the last one nothing more came.
    advanceTo(boot, 34.9);
    EXPECT_FALSE(startuptest::awaitCount(errors, 7, kQuietSpell));

    // The logic server answers: its poll stops and the ticks run, once at once
    // and then every 1 s and every 60 s.
    EventJournal ticks({kEventTypeUpdateTime});
    S2CGetServerInfo info;
    info.version = "3.3.0";
    info.serverTime = 1700000000u;
    LogicMan::buildDefaultConfig(info.serverConfig);
    logic->onGetServerInfo(&info);
    EXPECT_FALSE(scheduled(&LogicMan::periodGetServerInfo));
    EXPECT_EQ(ticks.names.size(), 1u);
    TaskMan* tasks = TaskMan::getInstance();
    const int64_t firstCheck = tasks->checkTaskTime;
    EXPECT_NE(firstCheck, 0);

    const double served = director()->getElapsedTime();
    boot.advance(3.0);
    EXPECT_EQ(ticks.names.size(), 4u);
    boot.advance(56.5);
    EXPECT_EQ(tasks->checkTaskTime, firstCheck);  // 59.5 s: not yet
    boot.advance(1.0);
    EXPECT_EQ(tasks->checkTaskTime, firstCheck + 60);
    EXPECT_EQ(ticks.names.size(), 61u);
    EXPECT_NEAR(director()->getElapsedTime() - served, 60.5, 0.02);
    // Nothing polls any more.
    EXPECT_FALSE(startuptest::awaitCount(errors, 7, kQuietSpell));
}

}  // namespace
