// The runner's play: the game clock and its ticks between spins (flame
// free-spin mode runs out and ends no free-spin series), every paid spin at the
// fixed stake, and a distinct transcript mark for every symbol kind.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "SpinRunner.h"
#include "kzq/core/Random.h"
#include "logic/BetConfig.h"
#include "logic/ConfigMan.h"
#include "logic/EventMan.h"
#include "logic/Game.h"
#include "logic/LogicMan.h"
#include "runner/Printed.h"
#include "support/GameFixture.h"

namespace {

using testsupport::EventJournal;

using runnertest::Printed;

class SpinRunnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::resetGameCore();
        kzq::Random::seed(7);
        ASSERT_TRUE(testsupport::enterMachine(1));
        // One ordinary symbol: no scatter, so no free-spin series of its own.
        testsupport::drawOnly(1, {{1000, 1}});
    }
    Game* game = Game::getInstance();
    LogicMan* logic = LogicMan::getInstance();
    Printed out;
};

TEST_F(SpinRunnerTest, FlameFreeSpinModeRunsOutOnTheGameClockAndEndsNoSeries) {
    testsupport::setServerTime(1500000000);
    game->coins = 1000000;
    logic->startFlameFreeSpin();
    EventJournal journal({kEventTypeFreeSpinEnd, kEventTypeFlameModeExpire});
    SpinRunner runner(out.file(), SpinRunner::Stake{});
    runner.play(30, true, false);
    // Spins 1 to 10 start 0, 3, ... 27 s into the mode; the 30 s run out before spin 11.
    const int64_t flameSpins = ConfigMan::getInstance()->flameTime / SpinRunner::kSpinSeconds;
    EXPECT_EQ(runner.meter().spins() - runner.meter().paidSpins(), flameSpins);
    EXPECT_EQ(game->flameModeStartTime, 0);
    EXPECT_EQ(journal.names, std::vector<std::string>{kEventTypeFlameModeExpire});
    EXPECT_NE(out.text().find("flame free spins end"), std::string::npos);
    EXPECT_EQ(out.text().find("free spins end:"), std::string::npos);
    EXPECT_EQ(game->getGameTime(), 1500000000 + 29 * SpinRunner::kSpinSeconds);
}

TEST_F(SpinRunnerTest, EveryPaidSpinIsPlayedAtTheStakeThroughTopUpsAndLevelUps) {
    struct Case {
        SpinRunner::Stake stake;
        int lines;  // as played
    };
    const Case cases[] = {{{1, 0}, 25}, {{3, 10}, 10}, {{25, 25}, 25}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stake.betLevel);
        testsupport::resetGameCore();
        ASSERT_TRUE(testsupport::enterMachine(1));
        testsupport::drawOnly(1, {{1000, 1}});
        // Quick levels: each level-up raises the bet level the player may use.
        ConfigMan::getInstance()->setLevelExps(std::vector<int64_t>(100, 5000));
        game->coins = 1000;  // ten coins: the first spin already needs a top-up
        game->betLevel = 2;
        game->betLineCount = 1;
        Printed printed;
        SpinRunner runner(printed.file(), c.stake);
        runner.play(40, false, false);
        const int64_t perSpin = static_cast<int64_t>(BetConfig::getBet(c.stake.betLevel)) * c.lines;
        EXPECT_EQ(runner.meter().paidSpins(), 40);
        EXPECT_EQ(runner.meter().totalBet(), 40 * perSpin);
        EXPECT_GT(game->level, 10) << "no level-ups, which raise the bet level";
        EXPECT_EQ(runner.stake().lines, c.lines);
        runner.printSummary();
        const std::string stake = "bet level " + std::to_string(c.stake.betLevel);
        EXPECT_NE(printed.text().find(stake), std::string::npos) << printed.text();
    }
}

// The screens play a level-up only once a free-spin series is over, so the
// series' spins keep the bet level they started with; the measurement plays
// them as the screens do.
TEST_F(SpinRunnerTest, LevelUpsWonInFreeSpinsPlayAfterTheSeriesAsOnTheScreens) {
    ConfigMan::getInstance()->setLevelExps(std::vector<int64_t>(100, 1));  // a level-up every spin
    game->coins = 1000000;
    game->betLevel = 1;
    game->betLineCount = 25;
    game->setFreeSpin(1, 3, 1, 25);
    EventJournal journal({kEventTypeLevelUp, kEventTypeFreeSpinEnd});
    std::vector<SpinRunner::SettledSpin> spins;
    SpinRunner runner(out.file(), SpinRunner::Stake{});
    runner.setSpinObserver([&spins](const SpinRunner::SettledSpin& spin) { spins.push_back(spin); });
    runner.play(4, false, false);
    ASSERT_EQ(spins.size(), 4u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(spins[i].bet, 0) << "spin " << i + 1;
        EXPECT_EQ(spins[i].win, spins[0].win) << "free spin " << i + 1 << " at another bet level";
    }
    EXPECT_EQ(spins[3].win, spins[0].win) << "the paid spin at the stake again";
    ASSERT_FALSE(journal.names.empty());
    EXPECT_EQ(journal.names.front(), kEventTypeFreeSpinEnd) << "a level-up played inside the series";
}

TEST(SpinRunnerMarksTest, EverySymbolKindOfEveryMachineHasItsOwnMark) {
    testsupport::resetGameCore();
    for (const auto& [machineId, slot] : ConfigMan::getInstance()->slotConfigs) {
        SCOPED_TRACE(machineId);
        std::set<int> ids = {1, 2, 3, 4, 5, kSymbolFlame, kSymbolJigsaw, kSymbolExp};
        for (const auto& symbol : slot.symbols) ids.insert(symbol.first);
        std::set<char> marks = {'^', '?'};
        const std::string legend = SpinRunner::legend(machineId);
        for (const int id : ids) {
            const char mark = SpinRunner::symbolMark(id);
            EXPECT_TRUE(marks.insert(mark).second) << "symbol " << id << " shares the mark " << mark;
            if (id >= kSymbolOrdinaryFirst) {
                EXPECT_NE(legend.find(std::string(1, mark) + " symbol " + std::to_string(id)), std::string::npos)
                    << legend;
            }
        }
        EXPECT_EQ(SpinRunner::symbolMark(-kSymbolWild), '^');
    }
}

}  // namespace
