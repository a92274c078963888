// The multi-row game: rows drawn at each pick, over many seeds and picks.
#include <gtest/gtest.h>

#include <algorithm>

#include "kzq/core/Random.h"
#include "support/GameFixture.h"
#include "view/bonus/logic/MultiRowGame.h"

namespace {

constexpr int64_t kTotalBet = 2500;

class MultiRowGameTest : public ::testing::Test {
protected:
    void SetUp() override { testsupport::resetGameCore(); }
};

std::vector<int64_t> prizesOf(const std::vector<int32_t>& values) {
    std::vector<int64_t> prizes;
    for (const int32_t v : values) prizes.push_back(v < 0 ? MultiRowGame::kBomb : kTotalBet * v / 100);
    std::sort(prizes.begin(), prizes.end());
    return prizes;
}

// Whichever cover is touched: the row shows its table's prizes in some order,
// the touched one the drawn prize; a bomb or the last row ends the game; the
// first two built-in rows always pay; the total is the sum of the picks.
TEST_F(MultiRowGameTest, EveryRowShowsItsPrizesWithTheDrawnOneTouched) {
    const MultiRowGame::Tables tables = MultiRowGame::currentTables();
    int bombs[5] = {};
    for (int seed = 1; seed <= 3000; ++seed) {
        kzq::Random::seed(static_cast<uint64_t>(seed));
        MultiRowGame game(tables, kTotalBet);
        int64_t sum = 0;
        while (!game.gameOver()) {
            const int row = game.row();
            const int touched = (seed + row) % MultiRowGame::kCovers;
            const int64_t prize = game.choose(touched);
            ASSERT_EQ(game.chosenIndex(), touched);
            ASSERT_EQ(game.rowPrizes()[static_cast<size_t>(touched)], prize);
            std::vector<int64_t> shown = game.rowPrizes();
            std::sort(shown.begin(), shown.end());
            ASSERT_EQ(shown, prizesOf(tables.payouts[static_cast<size_t>(row)]));
            if (prize == MultiRowGame::kBomb) {
                ++bombs[row];
                ASSERT_TRUE(game.gameOver());
            } else {
                sum += prize;
            }
            ASSERT_EQ(game.totalWin(), sum);
        }
        ASSERT_TRUE(game.row() == game.rows() || game.rowPrizes()[static_cast<size_t>(game.chosenIndex())] < 0);
        EXPECT_EQ(game.choose(0), -1);
    }
    // Row 2 shows a bomb that is never under the touched cover.
    EXPECT_EQ(bombs[0], 0);
    EXPECT_EQ(bombs[1], 0);
    EXPECT_GT(bombs[2], 0);
}

// The other four prizes land at random: over many games each position of the
// first row shows every prize.
TEST_F(MultiRowGameTest, TheOtherPrizesArePlacedAtRandom) {
    std::vector<std::vector<int64_t>> seen(MultiRowGame::kCovers);
    for (int seed = 1; seed <= 400; ++seed) {
        kzq::Random::seed(static_cast<uint64_t>(seed));
        MultiRowGame game(MultiRowGame::currentTables(), kTotalBet);
        game.choose(2);
        for (int i = 0; i < MultiRowGame::kCovers; ++i) seen[static_cast<size_t>(i)].push_back(game.rowPrizes()[i]);
    }
    for (std::vector<int64_t>& prizes : seen) {
        std::sort(prizes.begin(), prizes.end());
        prizes.erase(std::unique(prizes.begin(), prizes.end()), prizes.end());
        EXPECT_EQ(prizes, (std::vector<int64_t>{2500, 3000, 3500, 4000, 4500}));
    }
}

// Tables that do not fit the game still end it with a defined result.
TEST_F(MultiRowGameTest, OddTablesEndTheGame) {
    MultiRowGame none({{}, {}}, kTotalBet);
    EXPECT_TRUE(none.gameOver());
    EXPECT_EQ(none.choose(0), -1);
    EXPECT_EQ(none.totalWin(), 0);

    kzq::Random::seed(4);
    MultiRowGame shortRow({{{100, 200}}, {{0, 0, 0, 0, 1}}}, kTotalBet);
    EXPECT_EQ(shortRow.choose(9), -1);                   // no such cover
    EXPECT_EQ(shortRow.choose(1), MultiRowGame::kBomb);  // the row lacks that place's prize
    EXPECT_TRUE(shortRow.gameOver());

    kzq::Random::seed(4);
    MultiRowGame noWeights({{{100, 100, 100, 100, 100}, {1, 1, 1, 1, 1}}, {{1, 1, 1, 1, 1}}}, kTotalBet);
    EXPECT_EQ(noWeights.rows(), 1);  // a row without weights is not played
    EXPECT_EQ(noWeights.choose(0), kTotalBet);
    EXPECT_TRUE(noWeights.gameOver());
}

}  // namespace
