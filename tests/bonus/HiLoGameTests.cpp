// The hi-lo game: guesses played to the end over many seeds and strategies.
#include <gtest/gtest.h>

#include <functional>

#include "kzq/core/Random.h"
#include "support/GameFixture.h"
#include "view/bonus/logic/HiLoGame.h"

namespace {

constexpr int64_t kTotalBet = 2500;

class HiLoGameTest : public ::testing::Test {
protected:
    void SetUp() override { testsupport::resetGameCore(); }
};

// Whatever the player guesses: the first digit is 4 to 6 and the first guess
// right; every guess's outcome matches the digits it moved between; the right
// guesses are the paying row plus one; the win is that row's payout.
TEST_F(HiLoGameTest, EveryGameEndsOnItsPayingRow) {
    struct Strategy {
        const char* name;
        std::function<bool(int digit, int guess)> higher;
    };
    const Strategy strategies[] = {
        {"always higher", [](int, int) { return true; }},
        {"always lower", [](int, int) { return false; }},
        {"the likelier side", [](int digit, int) { return digit <= 5; }},
        {"the unlikelier side", [](int digit, int) { return digit > 5; }},
        {"alternating", [](int, int guess) { return guess % 2 == 0; }},
    };
    const HiLoGame::Tables tables[] = {
        HiLoGame::currentTables(),
        {{1}, {3}},  // one row: the second guess is always wrong
        {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},  // only the last row
    };
    for (const HiLoGame::Tables& t : tables) {
        for (const Strategy& s : strategies) {
            SCOPED_TRACE(s.name);
            for (int seed = 1; seed <= 1500; ++seed) {
                kzq::Random::seed(static_cast<uint64_t>(seed));
                HiLoGame game(t, kTotalBet);
                ASSERT_GE(game.digit(), 4);
                ASSERT_LE(game.digit(), 6);
                const int drawnRow = game.winIndex();
                int right = 0;
                int guesses = 0;
                while (!game.over()) {
                    const int before = game.digit();
                    const bool higher = s.higher(before, guesses);
                    const bool wasRight = game.guess(higher);
                    const int after = game.digit();
                    ASSERT_NE(after, before);
                    ASSERT_GE(after, 1);
                    ASSERT_LE(after, 9);
                    ASSERT_EQ(wasRight, higher ? after > before : after < before) << "seed " << seed;
                    if (guesses == 0) {
                        ASSERT_TRUE(wasRight) << "seed " << seed;
                    }
                    // The last right guess as drawn never lands where one way cannot lose.
                    if (wasRight && game.guessIndex() == drawnRow) {
                        ASSERT_TRUE(after >= 2 && after <= 8);
                    }
                    right += wasRight ? 1 : 0;
                    ++guesses;
                    ASSERT_LE(guesses, HiLoGame::kRows);
                }
                ASSERT_EQ(right, game.winIndex() + 1);
                ASSERT_LE(game.winIndex(), drawnRow);
                ASSERT_EQ(game.win(), kTotalBet * t.payouts[static_cast<size_t>(game.winIndex())]);
                ASSERT_FALSE(game.guess(true));
            }
        }
    }
}

// Exact cases: the built-in rows for a total bet of 2500, the one-row game,
// a guess that no digit can make right.
TEST_F(HiLoGameTest, ExactRows) {
    kzq::Random::seed(3);
    HiLoGame builtIn(HiLoGame::currentTables(), kTotalBet);
    EXPECT_EQ(kTotalBet * builtIn.payouts().front(), 7500);
    EXPECT_EQ(kTotalBet * builtIn.payouts().back(), 37500);

    for (int seed = 1; seed <= 200; ++seed) {
        kzq::Random::seed(static_cast<uint64_t>(seed));
        HiLoGame one({{1}, {3}}, kTotalBet);
        ASSERT_TRUE(one.guess(true));
        // The first right guess is the last: it lands on 2 to 8, and then
        // either guess loses.
        ASSERT_GE(one.digit(), 2);
        ASSERT_LE(one.digit(), 8);
        ASSERT_FALSE(one.guess(seed % 2 == 0));
        ASSERT_TRUE(one.lost());
        ASSERT_EQ(one.win(), 7500);
    }

    // The last row drawn: climbing until a 9 comes up, then a higher guess on
    // it loses at once and pays the rows already lit.
    for (int seed = 1; seed <= 2000; ++seed) {
        kzq::Random::seed(static_cast<uint64_t>(seed));
        HiLoGame game({{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}}, 100);
        int lit = 0;
        // The eleven guesses before the drawn last one are always right.
        while (game.digit() != 9 && lit < 11) {
            ASSERT_TRUE(game.guess(true));
            ++lit;
        }
        if (game.digit() != 9) continue;
        ASSERT_FALSE(game.guess(true));
        EXPECT_EQ(game.winIndex(), lit - 1);
        EXPECT_EQ(game.win(), 100 * lit);
    }
}

TEST_F(HiLoGameTest, RandomNumbersReadNegativeBoundsAsTheDigitsEnds) {
    kzq::Random::seed(11);
    bool sawOne = false;
    bool sawNine = false;
    for (int i = 0; i < 500; ++i) {
        const int n = HiLoGame::randomNumber(-1, -1);
        ASSERT_GE(n, 1);
        ASSERT_LE(n, 9);
        sawOne |= n == 1;
        sawNine |= n == 9;
        const int m = HiLoGame::randomNumber(3, 5);
        ASSERT_GE(m, 3);
        ASSERT_LE(m, 5);
    }
    EXPECT_TRUE(sawOne && sawNine);
}

}  // namespace
