// The risk-take game's draws and its one take.
#include <gtest/gtest.h>

#include "kzq/core/Random.h"
#include "support/GameFixture.h"
#include "view/bonus/logic/RiskTakeGame.h"

namespace {

constexpr int64_t kTotalBet = 2500;

class RiskTakeGameTest : public ::testing::Test {
protected:
    void SetUp() override { testsupport::resetGameCore(); }
};

// Every draw lies in one of the ranges and is whole coins; a later draw
// replaces the earlier; the chances run out after three risks.
TEST_F(RiskTakeGameTest, DrawsStayInTheirRangesAndReplaceEachOther) {
    const RiskTakeGame::Tables tables = RiskTakeGame::currentTables();
    int smallerLater = 0;
    for (int seed = 1; seed <= 3000; ++seed) {
        kzq::Random::seed(static_cast<uint64_t>(seed));
        RiskTakeGame game(tables, kTotalBet);
        EXPECT_EQ(game.minPayout(), 3 * kTotalBet);
        EXPECT_EQ(game.maxPayout(), 15 * kTotalBet);
        ASSERT_FALSE(game.take());  // nothing to take before the first draw
        int64_t previous = 0;
        int risks = 0;
        while (game.risk()) {
            ++risks;
            const int64_t win = game.currentWin();
            ASSERT_EQ(win % 100, 0);
            ASSERT_GE(win, game.minPayout());
            ASSERT_LE(win, game.maxPayout());
            if (risks > 1 && win < previous) ++smallerLater;
            previous = win;
            const int64_t decoy = game.randomShowPayout();
            ASSERT_EQ(decoy % 100, 0);
            ASSERT_GE(decoy, game.minPayout());
            ASSERT_LE(decoy, game.maxPayout());
        }
        ASSERT_EQ(risks, 3);
        ASSERT_TRUE(game.over());
        ASSERT_FALSE(game.take());  // the last chance ends the game by itself
        ASSERT_EQ(game.currentWin(), previous);
    }
    EXPECT_GT(smallerLater, 0);
}

// Taking works once, after a draw; the end pays once, however it is reached.
TEST_F(RiskTakeGameTest, TheWinIsTakenAndFinishedOnce) {
    kzq::Random::seed(21);
    RiskTakeGame game(RiskTakeGame::currentTables(), kTotalBet);
    ASSERT_TRUE(game.risk());
    const int64_t win = game.currentWin();
    EXPECT_TRUE(game.take());
    EXPECT_FALSE(game.take());
    EXPECT_FALSE(game.risk());
    EXPECT_EQ(game.currentWin(), win);
    EXPECT_TRUE(game.finish());
    EXPECT_FALSE(game.finish());
}

// Whole coins round down: 12345 hundredths pay 12300. Fewer than one chance
// still gives one draw; a single range of one amount always draws it.
TEST_F(RiskTakeGameTest, EdgeTables) {
    EXPECT_EQ(RiskTakeGame::wholeCoins(12345), 12300);
    EXPECT_EQ(RiskTakeGame::wholeCoins(99), 0);
    kzq::Random::seed(2);
    RiskTakeGame noChance({{1}, {{4, 4}}, 0}, 1234);
    EXPECT_EQ(noChance.chancesLeft(), 1);
    EXPECT_TRUE(noChance.risk());
    EXPECT_EQ(noChance.currentWin(), 4900);
    EXPECT_TRUE(noChance.over());
}

}  // namespace
