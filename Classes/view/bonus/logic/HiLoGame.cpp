/*
 * Plays a hi-lo run whose number of right guesses is planned in the constructor as winIndex_.
 * guess compares its own index with that plan and then draws a digit that makes the guess right or
 * wrong. winIndex_ drops only when a guess must fail early. win reads the planned row from the
 * start, so the amount is settled only once over is true.
 */
#include "view/bonus/logic/HiLoGame.h"

#include <algorithm>

#include "kzq/core/Random.h"
#include "logic/ConfigMan.h"
#include "logic/SaturatingMath.h"
#include "view/bonus/logic/BonusDraws.h"

namespace {

constexpr int kFirstDigitLow = 4;
constexpr int kFirstDigitChoices = 3;

}  // namespace

HiLoGame::Tables HiLoGame::currentTables() {
    const ConfigMan* config = ConfigMan::getInstance();
    return Tables{config->hiloBonusGameProbs, config->hiloBonusGamePayouts};
}

HiLoGame::HiLoGame(const Tables& tables, int64_t totalBet) : payouts_(tables.payouts), totalBet_(totalBet) {
    const kzq::Random::OutcomeScope outcome;
    const int drawn = static_cast<int>(BonusDraws::select(tables.weights));
    // The paying row is one the win table shows and the payouts hold.
    const int rows = std::min<int>(kRows, static_cast<int>(payouts_.size()));
    // With no payouts rows is 0 and the index stays 0, for which win returns 0.
    winIndex_ = std::max(0, std::min(drawn, rows - 1));
    digit_ = prevDigit_ = kFirstDigitLow + static_cast<int>(BonusDraws::uniform(0, kFirstDigitChoices - 1));
}

int HiLoGame::randomNumber(int low, int high) {
    if (low < 0) low = kLowestDigit;
    if (high < 0) high = kHighestDigit;
    return static_cast<int>(BonusDraws::uniform(low, high));
}

bool HiLoGame::guess(bool higher) {
    if (over()) return false;
    const kzq::Random::OutcomeScope outcome;
    const int d = digit_;
    const int s = guessIndex_;
    // t is the index of this guess and w that of the last one planned to be right: with w = 2,
    // guesses 0 to 2 are right and guess 3 is wrong.
    const int t = s + 1;
    const int w = winIndex_;
    prevDigit_ = d;
    int next = 0;
    bool right = true;
    if ((d <= kLowestDigit && !higher) || (d >= kHighestDigit && higher)) {
        // No digit can make it right.
        winIndex_ = s;
        right = false;
        next = higher ? randomNumber(1, 8) : randomNumber(2, 9);
    } else if (t < w) {
        next = higher ? randomNumber(d + 1, 9) : randomNumber(1, d - 1);
    } else if (t == w) {
        if ((d <= 2 && !higher) || (d >= 8 && higher)) {
            // The last right guess would leave a digit from which one way can
            // never be wrong: this guess is made wrong instead.
            winIndex_ = s;
            right = false;
            next = higher ? randomNumber(1, d - 1) : randomNumber(d + 1, 9);
        } else {
            // Kept within 2 to 8, so the next guess can be made wrong either way; from 7, higher
            // gives 8.
            next = higher ? randomNumber(d + 1, 8) : randomNumber(2, d - 1);
        }
    } else {
        right = false;
        next = higher ? randomNumber(1, d - 1) : randomNumber(d + 1, 9);
    }
    lost_ = !right;
    digit_ = next;
    guessIndex_ = t;
    return right;
}

int64_t HiLoGame::win() const {
    if (winIndex_ < 0 || static_cast<size_t>(winIndex_) >= payouts_.size()) return 0;
    return SaturatingMath::mul(totalBet_, payouts_[static_cast<size_t>(winIndex_)]);
}
