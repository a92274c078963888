// The jigsaw bonus game's twelve multipliers.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>

#include "kzq/core/Random.h"
#include "support/GameFixture.h"
#include "view/bonus/logic/JigsawGame.h"

namespace {

class JigsawGameTest : public ::testing::Test {
protected:
    void SetUp() override { testsupport::resetGameCore(); }
};

// With the built-in tables the sum lies between 31 and 234 and the win is the
// sum times the per-line bet; the k-th pick shows the k-th drawn multiplier.
TEST_F(JigsawGameTest, TwelvePicksPayTheirSumTimesThePerLineBet) {
    int lowest = 1000;
    int highest = 0;
    for (int seed = 1; seed <= 3000; ++seed) {
        kzq::Random::seed(static_cast<uint64_t>(seed));
        JigsawGame game(JigsawGame::currentTables(), 100);
        const std::vector<int> drawn(game.pieceValues().begin(), game.pieceValues().begin() + 12);
        int picks = 0;
        while (!game.over()) {
            ASSERT_EQ(game.pick(), drawn[static_cast<size_t>(picks)]);
            ++picks;
        }
        ASSERT_EQ(picks, 12);
        EXPECT_EQ(game.pick(), -1);
        const int sum = std::accumulate(drawn.begin(), drawn.end(), 0);
        ASSERT_EQ(game.multiplierSum(), sum);
        ASSERT_GE(sum, 31);
        ASSERT_LE(sum, 234);
        ASSERT_EQ(game.win(), 100 * sum);
        lowest = std::min(lowest, sum);
        highest = std::max(highest, sum);
    }
    EXPECT_LT(lowest, 60);
    EXPECT_GT(highest, 150);
}

// Candidates are drawn without replacement and by weight: with 36 different
// multipliers no value comes twice; weights of 0 (or negative, read as 0)
// are never drawn while others remain.
TEST_F(JigsawGameTest, CandidatesAreDrawnOnceAndByWeight) {
    JigsawGame::Tables tables;
    for (int i = 0; i < 36; ++i) {
        tables.payouts.push_back(i + 1);
        tables.weights.push_back(i < 12 ? (i % 2 == 0 ? 0 : -5) : 1);
    }
    for (int seed = 1; seed <= 500; ++seed) {
        kzq::Random::seed(static_cast<uint64_t>(seed));
        JigsawGame game(tables, 100);
        const std::set<int> drawn(game.pieceValues().begin(), game.pieceValues().begin() + 12);
        ASSERT_EQ(drawn.size(), 12u);
        ASSERT_GT(*drawn.begin(), 12) << "seed " << seed;
    }
    // Short tables count their missing candidates as 0.
    JigsawGame shortTables({{5}, {1}}, 100);
    while (!shortTables.over()) shortTables.pick();
    EXPECT_EQ(shortTables.win(), 500);
}

// A per-line bet of 100 and a sum of 40 pay 4000 (not times the lines).
TEST_F(JigsawGameTest, TheWinIgnoresTheLineCount) {
    JigsawGame::Tables tables{std::vector<int32_t>(36, 0), std::vector<int32_t>(36, 1)};
    for (int i = 0; i < 12; ++i) tables.payouts[static_cast<size_t>(i)] = i < 4 ? 10 : 0;
    tables.weights.assign(36, 0);
    for (int i = 0; i < 12; ++i) tables.weights[static_cast<size_t>(i)] = 1;
    kzq::Random::seed(1);
    JigsawGame game(tables, 100);
    while (!game.over()) game.pick();
    EXPECT_EQ(game.multiplierSum(), 40);
    EXPECT_EQ(game.win(), 4000);
}

}  // namespace
