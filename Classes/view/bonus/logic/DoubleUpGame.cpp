/*
 * Runs double-up rounds on the stake kept in Game::lastWinCoins. dealRound sets the dealer's card
 * and the guess cards and opens one guess, hideCards may reorder the cards within their rows, and
 * guess closes the round and settles it. A win becomes the next round's stake; a loss leaves it at
 * 0.
 */
#include "view/bonus/logic/DoubleUpGame.h"

#include <vector>

#include "kzq/core/Random.h"
#include "logic/Game.h"
#include "logic/SaturatingMath.h"
#include "view/bonus/logic/BonusDraws.h"

namespace {

// Guess card i is dealt the suit at i mod 4, so each row holds every suit once
// and two cards of each colour.
constexpr int kSuitTable[DoubleUpGame::kRowCards] = {1, 4, 2, 3};
constexpr int kSuits = 4;

// Integer division drops the rank: 312 is suit 3, rank 12.
int suitOf(int value) { return value / DoubleUpGame::kSuitFactor; }

}  // namespace

DoubleUpGame::DoubleUpGame() : startStake_(stake()) {}

int64_t DoubleUpGame::stake() { return Game::getInstance()->lastWinCoins; }

bool DoubleUpGame::sameColour(int a, int b) {
    const auto red = [](int value) { return suitOf(value) == 2 || suitOf(value) == 3; };
    return red(a) == red(b);
}

void DoubleUpGame::dealRound() {
    const kzq::Random::OutcomeScope outcome;
    std::vector<int> ranks(kRanks);
    for (int i = 0; i < kRanks; ++i) ranks[static_cast<size_t>(i)] = i + 1;
    // The dealer takes the first shuffled rank and the guess cards the next eight, so no two of
    // the nine cards share a rank.
    shuffler_.shuffle(ranks);
    dealerCard_ = ranks[0] + kSuitFactor * static_cast<int>(BonusDraws::uniform(1, kSuits));
    for (int i = 0; i < kCards; ++i) {
        cardValues_[static_cast<size_t>(i)] =
            ranks[static_cast<size_t>(i + 1)] + kSuitFactor * kSuitTable[i % kRowCards];
    }
    multiplier_ = kLost;
    guessOpen_ = true;
}

void DoubleUpGame::hideCards() {
    const kzq::Random::OutcomeScope outcome;
    // The rows are shuffled apart, so each still holds one card of every suit, as the rules of
    // guess need.
    std::vector<int> lower(cardValues_.begin(), cardValues_.begin() + kRowCards);
    std::vector<int> upper(cardValues_.begin() + kRowCards, cardValues_.end());
    shuffler_.shuffle(lower);
    shuffler_.shuffle(upper);
    for (int i = 0; i < kRowCards; ++i) {
        cardValues_[static_cast<size_t>(i)] = lower[static_cast<size_t>(i)];
        cardValues_[static_cast<size_t>(kRowCards + i)] = upper[static_cast<size_t>(i)];
    }
}

int DoubleUpGame::guess(int index) {
    if (!guessOpen_ || index < 0 || index >= kCards) return -1;
    // Closed before settling, so a second call cannot move the coins again until the next deal.
    guessOpen_ = false;
    const int chosen = cardValues_[static_cast<size_t>(index)];
    if (index >= kRowCards) {
        multiplier_ = sameColour(chosen, dealerCard_) ? kColourRight : kLost;
    } else {
        multiplier_ = suitOf(chosen) == suitOf(dealerCard_) ? kSuitRight : kLost;
    }
    ++rounds_;
    Game* game = Game::getInstance();
    const int64_t current = game->lastWinCoins;
    if (multiplier_ == kLost) {
        game->setCoins(SaturatingMath::add(game->coins, -current));
        game->lastWinCoins = 0;
    } else {
        // The coins already include the stake, so only the gain is added: a stake of 500 at
        // multiplier 4 adds 1500 and becomes 2000, while a loss takes the 500 back.
        game->setCoins(SaturatingMath::add(game->coins, SaturatingMath::mul(multiplier_ - 1, current)));
        game->lastWinCoins = SaturatingMath::mul(multiplier_, current);
    }
    return multiplier_;
}
