// The pick game's prize list over many seeds and the tables' edge values.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "kzq/core/Random.h"
#include "support/GameFixture.h"
#include "view/bonus/logic/PickGame.h"

namespace {

constexpr int64_t kTotalBet = 2500;
constexpr int kSeeds = 3000;

class PickGameTest : public ::testing::Test {
protected:
    void SetUp() override { testsupport::resetGameCore(); }
};

// The list always has 15 entries; the second end mark is entry c + 1, so the
// game ends after exactly c + 2 taps and pays the sum of the rounded pieces;
// every prize is whole coins, at least one coin; no decoy is an end mark.
TEST_F(PickGameTest, TheListEndsAfterEveryPieceAndPaysItsSum) {
    struct Case {
        const char* name;
        PickGame::Tables tables;
    };
    const Case cases[] = {
        {"built-in", PickGame::currentTables()},
        {"payout 1 (an empty decoy range with 11 or 12 pieces)", {{1}, {1}}},
        {"payout 2", {{1}, {2}}},
        {"payout 3", {{1}, {3}}},
        {"a large payout", {{1}, {1000}}},
        {"payout 0", {{1}, {0}}},
        {"a negative payout", {{1}, {-4}}},
        {"all weights 0", {{0, 0}, {5, 9}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int seed = 1; seed <= kSeeds; ++seed) {
            kzq::Random::seed(static_cast<uint64_t>(seed));
            PickGame game(c.tables, kTotalBet);
            const std::vector<int64_t> prizes = game.prizes();
            ASSERT_EQ(prizes.size(), 15u);
            const int pieces = game.pieceCount();
            ASSERT_LE(pieces, 12);
            ASSERT_EQ(std::count(prizes.begin(), prizes.end(), 0), 2) << "seed " << seed;
            ASSERT_EQ(prizes[static_cast<size_t>(pieces + 1)], 0) << "seed " << seed;
            for (const int64_t prize : prizes) {
                ASSERT_TRUE(prize == 0 || (prize >= 100 && prize % 100 == 0)) << prize;
            }
            const int64_t sum = std::accumulate(prizes.begin(), prizes.begin() + pieces + 2, int64_t{0});
            int taps = 0;
            while (!game.over()) {
                ASSERT_GE(game.pick(), 0);
                ++taps;
            }
            ASSERT_EQ(taps, pieces + 2);
            ASSERT_EQ(game.totalWin(), sum);
            EXPECT_EQ(game.pick(), -1);
            EXPECT_EQ(game.unrevealed().size(), static_cast<size_t>(13 - pieces));
        }
    }
}

// For payouts of 2 or more every draw makes at least 4 pieces, adding up to at
// most p total bets (a payout of 3 with 4 pieces cuts 30 units of 250 into
// pieces of at least 5 units).
TEST_F(PickGameTest, PiecesStayWithinTheDrawnPayout) {
    for (const int32_t payout : {2, 3, 7, 15}) {
        int sawFourPieces = 0;
        for (int seed = 1; seed <= kSeeds; ++seed) {
            kzq::Random::seed(static_cast<uint64_t>(seed));
            PickGame game({{1}, {payout}}, kTotalBet);
            ASSERT_GE(game.pieceCount(), 4);
            // The pieces and the first end mark fill the list's first c + 1 entries.
            const int64_t sum =
                std::accumulate(game.prizes().begin(), game.prizes().begin() + game.pieceCount() + 1, int64_t{0});
            ASSERT_LE(sum, payout * kTotalBet) << "payout " << payout << " seed " << seed;
            if (payout == 3 && game.pieceCount() == 4) ++sawFourPieces;
        }
        if (payout == 3) {
            EXPECT_GT(sawFourPieces, 0);
        }
    }
}

// A payout of 1 with 10 or more pieces runs out of pool after ten pieces of
// one unit (250 hundredths of a total bet of 2500); the equal run that ends
// the list spreads by sixths of its value and rounds to whole coins: exactly
// 100, 100, 100, 100, 200, 200, 200, 300, 300, 400 in some order, 20 coins.
TEST_F(PickGameTest, TenEqualPiecesSpreadToExactCoins) {
    int seen = 0;
    for (int seed = 1; seed <= 400; ++seed) {
        kzq::Random::seed(static_cast<uint64_t>(seed));
        PickGame game({{1}, {1}}, kTotalBet);
        if (game.pieceCount() != 10) continue;
        ++seen;
        std::vector<int64_t> pieces;
        for (const int64_t prize : game.prizes()) {
            if (pieces.size() < 10 && prize != 0) pieces.push_back(prize);
        }
        std::sort(pieces.begin(), pieces.end());
        EXPECT_EQ(pieces, (std::vector<int64_t>{100, 100, 100, 100, 200, 200, 200, 300, 300, 400}));
        while (!game.over()) game.pick();
        EXPECT_EQ(game.totalWin(), 2000);
    }
    EXPECT_GT(seen, 50);
}

// A seeded game repeats exactly: the draws and their order are part of the
// game. (Regenerate only with a change that means to alter the draws.)
TEST_F(PickGameTest, ASeededGameRepeats) {
    kzq::Random::seed(7);
    PickGame first(PickGame::currentTables(), kTotalBet);
    kzq::Random::seed(7);
    PickGame second(PickGame::currentTables(), kTotalBet);
    EXPECT_EQ(first.prizes(), second.prizes());
    kzq::Random::seed(8);
    PickGame other(PickGame::currentTables(), kTotalBet);
    EXPECT_NE(first.prizes(), other.prizes());
}

}  // namespace
