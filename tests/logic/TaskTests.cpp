// The daily tasks: progress, the day change and the rewards.
#include <gtest/gtest.h>

#include "logic/BetConfig.h"
#include "logic/ConfigMan.h"
#include "logic/EventMan.h"
#include "logic/Game.h"
#include "logic/LogicMan.h"
#include "logic/TaskMan.h"
#include "support/GameFixture.h"

namespace {

TaskConfig task(int id, int cond, int times, int category = 0) {
    TaskConfig config;
    config.taskId = id;
    config.category = category;
    config.cond.type = cond;
    config.cond.times = times;
    return config;
}

TaskReward reward(int type, int amount) {
    TaskReward r;
    r.type = type;
    r.amount = amount;
    return r;
}

class TaskTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::resetGameCore();
        // Noon of a local day.
        testsupport::setServerTime(testsupport::localTime(2015, 3, 2, 12, 0, 0));
        kzq::TrackHelper::_useFacebook = true;  // so the mission reports are sent as events
    }
    void TearDown() override { kzq::TrackHelper::_useFacebook = false; }

    TaskMan* tasks = TaskMan::getInstance();
    Game* game = Game::getInstance();
};

TEST_F(TaskTest, AReportAdvancesOnlyTheRunningTaskWithTheSmallestId) {
    tasks->setTaskConfigs({task(5, kTaskCondSpin, 2), task(3, kTaskCondSpin, 2), task(4, kTaskCondBigWin, 1)});
    testsupport::EventJournal finished({kEventTypeTaskFinished});
    tasks->taskProgressOnce(kTaskCondSpin);
    EXPECT_EQ(tasks->taskDatas.at(3).data, 1);
    EXPECT_EQ(tasks->taskDatas.count(5), 0u);
    tasks->taskProgressOnce(kTaskCondSpin);
    EXPECT_EQ(tasks->taskDatas.at(3).status, kTaskFinished);
    tasks->taskProgressOnce(kTaskCondSpin);  // now the next one counts
    EXPECT_EQ(tasks->taskDatas.at(5).data, 1);
    EXPECT_EQ(tasks->taskDatas.at(3).data, 2);
    EXPECT_EQ(finished.names.size(), 1u);
}

TEST_F(TaskTest, ATaskOfOneReportFinishesAtOnceAndIsReportedOnce) {
    testsupport::TrackJournal track;
    tasks->setTaskConfigs({task(8, kTaskCondJackpot, 1)});
    tasks->taskProgressOnce(kTaskCondJackpot);
    tasks->taskProgressOnce(kTaskCondJackpot);
    EXPECT_EQ(tasks->taskDatas.at(8).status, kTaskFinished);
    EXPECT_EQ(tasks->taskDatas.at(8).data, 1);
    ASSERT_EQ(track.named("MissionCompleted").size(), 1u);
    EXPECT_EQ(track.named("MissionCompleted")[0].at("missionId"), "DailyTask8");
    EXPECT_TRUE(tasks->hasCollectableTaskCount());
}

TEST_F(TaskTest, DateRangesDecideWhetherATaskCounts) {
    DateTimeRange past;
    past.start.year = 2014;
    past.start.mon = 1;
    past.start.mday = 1;
    past.end = past.start;
    past.end.mday = 2;
    TaskConfig ranged = task(1, kTaskCondSpin, 5);
    ranged.hasDateTimeRange = true;
    ranged.dateTimeRanges = {past};
    TaskConfig ignoring = task(2, kTaskCondFreeSpin, 5);
    ignoring.dateTimeRanges = {past};  // hasDateTimeRange clear: the ranges are ignored
    tasks->setTaskConfigs({ranged, ignoring});
    tasks->taskProgressOnce(kTaskCondSpin);
    tasks->taskProgressOnce(kTaskCondFreeSpin);
    EXPECT_EQ(tasks->taskDatas.count(1), 0u);
    EXPECT_EQ(tasks->taskDatas.at(2).data, 1);
}

TEST_F(TaskTest, NothingCountsBeforeTheServerTime) {
    game->serverTimeReady = false;
    tasks->setTaskConfigs({task(1, kTaskCondSpin, 1)});
    tasks->taskProgressOnce(kTaskCondSpin);
    tasks->checkTasks();
    EXPECT_TRUE(tasks->taskDatas.empty());
    EXPECT_EQ(tasks->checkTaskTime, 0);
}

TEST_F(TaskTest, ANewDayStartsTheDailyTasksOver) {
    tasks->setTaskConfigs({task(1, kTaskCondSpin, 9), task(2, kTaskCondSpin, 9), task(3, kTaskCondSpin, 9),
                           task(4, kTaskCondSpin, 9, 1)});
    tasks->taskDatas[1] = TaskData(kTaskRunning, 4);
    tasks->taskDatas[2] = TaskData(kTaskFinished, 9);
    tasks->taskDatas[3] = TaskData(kTaskCollected, 9);
    tasks->taskDatas[4] = TaskData(kTaskRunning, 4);  // not a daily task
    tasks->taskDatas[6] = TaskData(kTaskRunning, 1);  // no definition any more
    testsupport::TrackJournal track;
    tasks->checkTasks();  // the first check ever counts as a new day
    EXPECT_EQ(tasks->taskDatas.count(1), 0u);
    EXPECT_EQ(tasks->taskDatas.at(2).status, kTaskFinished);
    EXPECT_EQ(tasks->taskDatas.count(3), 0u);
    EXPECT_EQ(tasks->taskDatas.at(4).data, 4);
    EXPECT_EQ(tasks->taskDatas.count(6), 0u);
    // Tasks not finished time out; every task begins anew.
    std::vector<std::string> failed;
    for (const auto& params : track.named("MissionFailed")) failed.push_back(params.at("missionId"));
    EXPECT_EQ(failed, (std::vector<std::string>{"DailyTask1", "DailyTask4"}));
    EXPECT_EQ(track.named("MissionBegin").size(), 4u);

    // A second check the same day changes nothing.
    tasks->taskDatas[1] = TaskData(kTaskRunning, 2);
    testsupport::SteppedClock::advance(11 * 3600);  // 23:00
    tasks->checkTasks();
    EXPECT_EQ(tasks->taskDatas.at(1).data, 2);
    // Past midnight it starts over again.
    testsupport::SteppedClock::advance(3600);
    tasks->checkTasks();
    EXPECT_EQ(tasks->taskDatas.count(1), 0u);
}

TEST_F(TaskTest, RewardAmounts) {
    struct Case {
        int level;
        TaskReward reward;
        int64_t expected;
    };
    ConfigMan* config = ConfigMan::getInstance();
    config->setLevelExps({137500, 1000, 150});
    const Case cases[] = {
        {0, reward(kTaskRewardExp, 700), 700},
        {0, reward(kTaskRewardCoins, 900), 900},
        {0, reward(kTaskRewardLevelExp, 500), 68700},  // 687500 is not below the need: half of it
        {0, reward(kTaskRewardLevelExp, 50), 68700},   // 68700 is below the need
        {1, reward(kTaskRewardLevelExp, 100), 500},    // need 1000: u = 1000, not below, so 500
        {2, reward(kTaskRewardLevelExp, 100), 100},    // need 150: at least 1000, then 100
        {9, reward(kTaskRewardLevelExp, 100), 100},    // beyond the table: the last need
        {0, reward(7, 100), 0},
    };
    for (const Case& c : cases) {
        game->level = c.level;
        EXPECT_EQ(tasks->getTaskRewardAmount(c.reward), c.expected) << c.level << "/" << c.reward.type;
    }
    // Coins from the highest per-line bet the level allows.
    BetConfig::setBetConfigs({100, 2500, 9000}, {0, 0, 5});
    game->level = 0;
    EXPECT_EQ(tasks->getTaskRewardAmount(reward(kTaskRewardBetCoins, 40)), 10000);
    EXPECT_EQ(tasks->getTaskRewardAmount(reward(kTaskRewardBetCoins, 3)), 1000);
}

TEST_F(TaskTest, CollectingPaysAFinishedTaskOnce) {
    TaskConfig paying = task(1, kTaskCondSpin, 1);
    paying.rewards = {reward(kTaskRewardCoins, 5000), reward(kTaskRewardExp, 137500), reward(9, 1)};
    tasks->setTaskConfigs({paying, task(2, kTaskCondSpin, 1)});
    game->coins = 100;
    EXPECT_FALSE(tasks->collectReward(1));  // not finished
    tasks->taskProgressOnce(kTaskCondSpin);
    ASSERT_TRUE(tasks->collectReward(1));
    EXPECT_EQ(game->coins, 100 + 5000 + 2500);  // with the reward of the level reached
    EXPECT_EQ(game->level, 1);
    EXPECT_EQ(LogicMan::getInstance()->getDelayedLevelUpEvents().size(), 1u);
    EXPECT_EQ(tasks->taskDatas.at(1).status, kTaskCollected);
    EXPECT_FALSE(tasks->collectReward(1));  // collected already
    EXPECT_FALSE(tasks->hasCollectableTaskCount());
    // A finished task whose definition went away pays nothing.
    tasks->taskDatas[7] = TaskData(kTaskFinished, 1);
    EXPECT_FALSE(tasks->collectReward(7));
    EXPECT_FALSE(tasks->collectReward(99));
}

}  // namespace
