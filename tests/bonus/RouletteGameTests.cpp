// The roulette game's wheels, spins and rewards.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "kzq/core/Random.h"
#include "support/GameFixture.h"
#include "view/bonus/logic/RouletteGame.h"

namespace {

constexpr int64_t kTotalBet = 2500;

class RouletteGameTest : public ::testing::Test {
protected:
    void SetUp() override { testsupport::resetGameCore(); }
};

// Angle a brought into (-180, 180].
double normalized(double a) {
    a = std::fmod(a, 360.0);
    if (a > 180.0) a -= 360.0;
    if (a <= -180.0) a += 360.0;
    return a;
}

// Plays to the end: each wheel's slices are a shuffle of its values; the
// drawn slice's label stops within 0.3 of a slice of the pointer; the game
// ends on a paying slice whose reward lies in its wheel's range.
TEST_F(RouletteGameTest, EveryGameEndsOnAPayingSliceInRange) {
    struct Case {
        const char* name;
        RouletteGame::Tables tables;
    };
    const Case cases[] = {
        {"built-in", RouletteGame::currentTables()},
        // The last wheel's higher-level slice can be drawn by these weights: never.
        {"higher level on the last wheel",
         {{{1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1, 1, 1}, {100000, 1, 1, 1, 1, 1, 1, 1, 1}},
          {{3, 7}, {5, 11}, {8, 15}}}},
        {"one wheel", {{{100000, 1, 1, 1, 1, 1}}, {{1, 5}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int seed = 1; seed <= 2000; ++seed) {
            kzq::Random::seed(static_cast<uint64_t>(seed));
            RouletteGame game(c.tables, kTotalBet);
            while (!game.gameOver()) {
                game.initLevel();
                const int n = RouletteGame::getChoiceNum(game.level());
                std::vector<int> order = game.sliceOrder();
                std::sort(order.begin(), order.end());
                for (int i = 0; i < n; ++i) ASSERT_EQ(order[static_cast<size_t>(i)], i);
                const double slice = 360.0 / n;
                game.startSpin();
                const int position = game.getPosIndex(game.result());
                // The grid's labels are placed before the spin, on the wheel now spun.
                const int spun = game.level() - 1;
                const double label = -90.0 - position * slice - (spun == 2 ? 0.0 : slice / 2);
                const double stop = game.getResultRotation(position);
                ASSERT_LE(std::fabs(normalized(label + stop + 90.0)), 0.3 * slice + 1e-4) << "seed " << seed;
            }
            ASSERT_NE(game.result(), RouletteGame::kHigherLevel) << "seed " << seed;
            const int wheel = game.level() - 1;
            const auto range = c.tables.ranges[static_cast<size_t>(wheel)];
            ASSERT_GE(game.win(), kTotalBet * range.first);
            ASSERT_LE(game.win(), kTotalBet * range.second);
            ASSERT_EQ(game.win(), game.getCoinReward(wheel, game.result()));
        }
    }
}

// With the built-in tables the rewards are whole total bets apart: 3 to 7
// on the first wheel, 5 to 11 on the second, 8 to 15 on the third.
TEST_F(RouletteGameTest, BuiltInRewards) {
    RouletteGame game(RouletteGame::currentTables(), kTotalBet);
    const std::vector<std::vector<int64_t>> expected = {
        {3, 4, 5, 6, 7}, {5, 6, 7, 8, 9, 10, 11}, {8, 9, 10, 11, 12, 13, 14, 15}};
    for (int wheel = 0; wheel < 3; ++wheel) {
        for (int k = 1; k < RouletteGame::getChoiceNum(wheel); ++k) {
            EXPECT_EQ(game.getCoinReward(wheel, k), kTotalBet * expected[static_cast<size_t>(wheel)][k - 1]);
        }
    }
    EXPECT_EQ(game.getPosIndex(42), 0);
    EXPECT_EQ(RouletteGame::getChoiceNum(3), 0);
}

TEST_F(RouletteGameTest, LabelRotations) {
    RouletteGame game(RouletteGame::currentTables(), kTotalBet);
    game.initLevel();
    EXPECT_FLOAT_EQ(game.getLabelRotation(0), -120.0f);  // 6 slices: -90 - 30
    EXPECT_FLOAT_EQ(game.getLabelRotation(2), -240.0f);
}

}  // namespace
