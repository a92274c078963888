// The double-up card game's deals, guesses and coins.
#include <gtest/gtest.h>

#include <set>

#include "kzq/core/Random.h"
#include "logic/Game.h"
#include "support/GameFixture.h"
#include "view/bonus/logic/DoubleUpGame.h"

namespace {

class DoubleUpGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::resetGameCore();
        game->coins = 100000;
        game->lastWinCoins = 1000;
    }
    Game* game = Game::getInstance();
};

int suit(int value) { return value / 100; }
int rank(int value) { return value % 100; }

// Every deal: nine different ranks, the dealer's never among the guess
// cards; each row one card of each suit (two of each colour), also after the
// hidden shuffle.
TEST_F(DoubleUpGameTest, EveryRowHoldsEachSuitOnceAndNeverTheDealersRank) {
    for (int seed = 1; seed <= 2000; ++seed) {
        kzq::Random::seed(static_cast<uint64_t>(seed));
        DoubleUpGame cards;
        for (int round = 0; round < 3; ++round) {
            cards.dealRound();
            for (const bool hidden : {false, true}) {
                if (hidden) cards.hideCards();
                std::set<int> ranks = {rank(cards.dealerCard())};
                ASSERT_GE(suit(cards.dealerCard()), 1);
                ASSERT_LE(suit(cards.dealerCard()), 4);
                for (int row = 0; row < 2; ++row) {
                    std::set<int> suits;
                    int red = 0;
                    for (int i = 0; i < 4; ++i) {
                        const int value = cards.cardValues()[static_cast<size_t>(row * 4 + i)];
                        ranks.insert(rank(value));
                        suits.insert(suit(value));
                        red += DoubleUpGame::sameColour(value, 201) ? 1 : 0;
                    }
                    ASSERT_EQ(suits, (std::set<int>{1, 2, 3, 4}));
                    ASSERT_EQ(red, 2);
                }
                ASSERT_EQ(ranks.size(), 9u) << "seed " << seed;
                ASSERT_GE(*ranks.begin(), 1);
                ASSERT_LE(*ranks.rbegin(), 13);
            }
        }
    }
}

// Guesses settle at once: a right suit quadruples the stake (coins + 3s), a
// right colour doubles it (coins + s), a wrong card loses it; one guess per round.
TEST_F(DoubleUpGameTest, GuessesMoveTheCoinsAndTheStake) {
    int checked[3] = {};
    for (int seed = 1; seed <= 300; ++seed) {
        kzq::Random::seed(static_cast<uint64_t>(seed));
        game->coins = 100000;
        game->lastWinCoins = 1000;
        DoubleUpGame cards;
        cards.dealRound();
        cards.hideCards();
        const int index = seed % 8;
        const int chosen = cards.cardValues()[static_cast<size_t>(index)];
        const int expected = index < 4 ? (suit(chosen) == suit(cards.dealerCard()) ? 4 : 0)
                                       : (DoubleUpGame::sameColour(chosen, cards.dealerCard()) ? 2 : 0);
        ASSERT_EQ(cards.guess(index), expected);
        ASSERT_EQ(cards.guess((index + 1) % 8), -1);
        ASSERT_EQ(cards.rounds(), 1);
        ASSERT_EQ(cards.startStake(), 1000);
        switch (expected) {
            case 4:
                ASSERT_EQ(game->coins, 103000);
                ASSERT_EQ(game->lastWinCoins, 4000);
                ++checked[2];
                break;
            case 2:
                ASSERT_EQ(game->coins, 101000);
                ASSERT_EQ(game->lastWinCoins, 2000);
                ++checked[1];
                break;
            default:
                ASSERT_EQ(game->coins, 99000);
                ASSERT_EQ(game->lastWinCoins, 0);
                ++checked[0];
        }
    }
    for (const int n : checked) EXPECT_GT(n, 0);
    DoubleUpGame cards;
    EXPECT_EQ(cards.guess(0), -1);  // no round dealt
}

// The order of the cards comes from a shuffler seeded per game: the same
// seed deals the same cards, other seeds (other launches) deal others.
TEST_F(DoubleUpGameTest, DealsFollowTheGamesSeed) {
    std::set<std::vector<int>> deals;
    std::vector<int> firstOfSeedOne;
    for (const uint64_t seed : {1, 2, 3, 4, 5, 1}) {
        kzq::Random::seed(seed);
        DoubleUpGame cards;
        cards.dealRound();
        std::vector<int> deal(cards.cardValues().begin(), cards.cardValues().end());
        deal.push_back(cards.dealerCard());
        if (seed == 1 && firstOfSeedOne.empty()) {
            firstOfSeedOne = deal;
        } else if (seed == 1) {
            EXPECT_EQ(deal, firstOfSeedOne);
        }
        deals.insert(deal);
    }
    EXPECT_EQ(deals.size(), 5u);
}

}  // namespace
