/*
 * Draws all multipliers in the constructor and then only reveals them. The drawn ones fill the
 * front of pieceValues_ in order, picksMade_ is the next to show, and each pick adds to the sum
 * that win multiplies by the bet.
 */
#include "view/bonus/logic/JigsawGame.h"

#include <algorithm>

#include "kzq/core/Random.h"
#include "logic/ConfigMan.h"
#include "logic/SaturatingMath.h"
#include "view/bonus/logic/BonusDraws.h"

JigsawGame::Tables JigsawGame::currentTables() {
    const ConfigMan* config = ConfigMan::getInstance();
    return Tables{config->jigsawBonusGamePayouts, config->jigsawBonusGameProbs};
}

JigsawGame::JigsawGame(const Tables& tables, int64_t perLineBet)
    : pieceValues_(kCandidates, 0), pieceWeights_(kCandidates, 0), perLineBet_(perLineBet) {
    for (size_t i = 0; i < static_cast<size_t>(kCandidates); ++i) {
        if (i < tables.payouts.size()) pieceValues_[i] = tables.payouts[i];
        if (i < tables.weights.size()) pieceWeights_[i] = static_cast<uint32_t>(std::max(0, tables.weights[i]));
    }
    // Drawing without replacement: each drawn candidate moves to the front.
    const kzq::Random::OutcomeScope outcome;
    for (size_t i = 0; i < static_cast<size_t>(kPicks); ++i) {
        // j counts from i, not from the table's start: with i = 2 and j = 5, entries 2 and 7
        // change places. Value and weight move together, so the remaining candidates keep their
        // own weights.
        const size_t j = BonusDraws::select(pieceWeights_, i);
        if (j == 0) continue;
        std::swap(pieceValues_[i], pieceValues_[i + j]);
        std::swap(pieceWeights_[i], pieceWeights_[i + j]);
    }
}

int JigsawGame::pick() {
    // Also keeps picksMade_ within the drawn entries, since it rises as picksLeft_ falls.
    if (over()) return -1;
    const int value = pieceValues_[static_cast<size_t>(picksMade_)];
    ++picksMade_;
    --picksLeft_;
    multiplierSum_ += value;
    return value;
}

int64_t JigsawGame::win() const { return SaturatingMath::mul(multiplierSum_, perLineBet_); }
