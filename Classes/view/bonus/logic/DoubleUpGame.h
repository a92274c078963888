// The double-up card game's logic: each round one dealer card and eight guess
// cards, an upper row that wins on the dealer's colour (double) and a lower
// row that wins on its suit (quadruple). The stake is Game's lastWinCoins, and
// the coins change at every guess.
#pragma once

#include <array>
#include <cstdint>

#include "view/bonus/logic/GameShuffler.h"

class DoubleUpGame {
public:
    static constexpr int kCards = 8;
    static constexpr int kRowCards = 4;
    static constexpr int kRanks = 13;
    // A card value is rank + 100 x suit.
    static constexpr int kSuitFactor = 100;
    // Results of a guess.
    static constexpr int kLost = 0;
    static constexpr int kColourRight = 2;
    static constexpr int kSuitRight = 4;

    // Seeds the game's shuffler from kzq::Random; the stake at entry is
    // Game's lastWinCoins now.
    DoubleUpGame();

    // Deals a round: the ranks shuffled (the game's shuffler), the dealer's
    // suit (kzq::Random, 1 to 4), each row one card of each suit.
    void dealRound();
    // Shuffles the values within each row (the game's shuffler), where the
    // player cannot see them.
    void hideCards();
    // A guess on card index (0 to 3 lower row, 4 to 7 upper): settles the
    // stake and coins through Game::setCoins and returns the multiplier
    // (kLost, kColourRight, kSuitRight); -1 for an index outside the cards or
    // a second guess in the same round.
    int guess(int index);
    // Whether two card values share a colour: suits 1 and 4, or 2 and 3.
    static bool sameColour(int a, int b);

    int dealerCard() const { return dealerCard_; }
    const std::array<int, kCards>& cardValues() const { return cardValues_; }
    // Guesses made this visit, and the stake when the game was entered.
    int rounds() const { return rounds_; }
    int64_t startStake() const { return startStake_; }
    int multiplier() const { return multiplier_; }
    // The game core's current stake.
    static int64_t stake();

private:
    GameShuffler shuffler_;
    int dealerCard_ = 0;
    std::array<int, kCards> cardValues_{};
    int64_t startStake_ = 0;
    int rounds_ = 0;
    int multiplier_ = 0;
    bool guessOpen_ = false;
};
