/*
 * Plays rows of covered prizes, drawing a row only when choose is called. The weights decide the
 * prize, which is put under the touched cover, and the others are shuffled around it. Prizes add
 * up in totalWin_ until a bomb or the last row sets gameOver_; a bomb leaves the sum as it was.
 */
#include "view/bonus/logic/MultiRowGame.h"

#include <algorithm>

#include "kzq/core/Random.h"
#include "logic/ConfigMan.h"
#include "logic/SaturatingMath.h"
#include "view/bonus/logic/BonusDraws.h"

namespace {

// A payout value of this is one total bet.
constexpr int64_t kValuePerTotalBet = 100;

}  // namespace

MultiRowGame::Tables MultiRowGame::currentTables() {
    const ConfigMan* config = ConfigMan::getInstance();
    return Tables{config->multiRowBonusGamePayouts, config->multiRowBonusGameProbs};
}

MultiRowGame::MultiRowGame(const Tables& tables, int64_t totalBet)
    : payouts_(tables.payouts), weights_(tables.weights), totalBet_(totalBet) {
    // A row without its weights cannot be played.
    if (weights_.size() < payouts_.size()) payouts_.resize(weights_.size());
    gameOver_ = payouts_.empty();
}

int64_t MultiRowGame::choose(int index) {
    if (gameOver_ || row_ >= rows() || index < 0 || index >= kCovers) return -1;
    const kzq::Random::OutcomeScope outcome;
    const std::vector<int32_t>& values = payouts_[static_cast<size_t>(row_)];
    for (int i = 0; i < kCovers; ++i) {
        // A row shorter than the covers shows bombs in the places it lacks.
        const int32_t v = i < static_cast<int>(values.size()) ? values[static_cast<size_t>(i)] : kBombValue;
        // Multiplied before dividing, to keep fractions of a bet: a total bet of 250 and a value
        // of 150 give 375.
        rowPrizes_[static_cast<size_t>(i)] = v < 0 ? kBomb : SaturatingMath::mul(totalBet_, v) / kValuePerTotalBet;
    }
    // Only the covers' weights count.
    std::vector<uint32_t> weights = weights_[static_cast<size_t>(row_)];
    weights.resize(kCovers, 0);
    const size_t k = BonusDraws::select(weights);
    const size_t at = static_cast<size_t>(index);
    const size_t last = kCovers - 1;
    // Puts the drawn prize under the touched cover, then parks it in the last place so the shuffle
    // of the other four cannot move it, and brings it back. For a touch on the last cover the two
    // parking swaps change nothing.
    std::swap(rowPrizes_[k], rowPrizes_[at]);
    std::swap(rowPrizes_[at], rowPrizes_[last]);
    BonusDraws::shuffle(rowPrizes_, 0, last);
    std::swap(rowPrizes_[at], rowPrizes_[last]);
    chosenIndex_ = index;
    ++row_;
    const int64_t prize = rowPrizes_[at];
    if (prize == kBomb) {
        gameOver_ = true;
    } else {
        totalWin_ = SaturatingMath::add(totalWin_, prize);
    }
    if (row_ >= rows()) gameOver_ = true;
    return prize;
}
