#include "view/bonus/logic/PickGame.h"

#include <algorithm>

#include "kzq/core/Random.h"
#include "logic/ConfigMan.h"
#include "logic/SaturatingMath.h"
#include "view/bonus/logic/BonusDraws.h"

namespace {

// A payout of p total bets is cut from 10 x p units of a tenth of the total bet.
constexpr int64_t kUnitsPerPayout = 10;
constexpr int64_t kUnitsPerTotalBet = 10;
// A prize of this many hundredths or less is paid as one coin; larger prizes
// are rounded down to whole coins.
constexpr int64_t kOneCoin = 100;

}  // namespace

PickGame::Tables PickGame::currentTables() {
    const ConfigMan* config = ConfigMan::getInstance();
    return Tables{config->chooseBonusGameProbs, config->chooseBonusGamePayouts};
}

PickGame::PickGame(const Tables& tables, int64_t totalBet) {
    const kzq::Random::OutcomeScope outcome;
    const uint32_t k = BonusDraws::select(tables.weights);
    payout_ = k < tables.payouts.size() ? tables.payouts[k] : 0;
    const int64_t n = BonusDraws::uniform(kFewestPieces, kMostPieces);
    // A total bet under ten hundredths still cuts pieces worth something, so
    // no piece reads as an end mark.
    const int64_t unit = std::max<int64_t>(1, totalBet / kUnitsPerTotalBet);
    const int64_t minimum = std::max<int64_t>(1, (20 * static_cast<int64_t>(payout_) / 3) / n);
    prizes_.reserve(kEntries);
    if (payout_ > 0) drawPieces(n, unit, minimum);
    pieceCount_ = static_cast<int>(prizes_.size());
    std::sort(prizes_.begin(), prizes_.end());
    pullApartEqualPieces(unit);
    prizes_.push_back(0);
    shuffler_.shuffle(prizes_);
    prizes_.push_back(0);
    // The decoys' range is clamped to start at the minimum piece: with a payout
    // of 1 and 11 or 12 pieces (or a payout of 0 or less) it would be empty.
    const int64_t decoyHigh = std::max(minimum, kUnitsPerPayout * payout_ - minimum * (n - 1));
    while (prizes_.size() < static_cast<size_t>(kEntries)) {
        prizes_.push_back(SaturatingMath::mul(BonusDraws::uniform(minimum, decoyHigh), unit));
    }
    roundToWholeCoins();
}

void PickGame::drawPieces(int64_t n, int64_t unit, int64_t minimum) {
    int64_t remaining = kUnitsPerPayout * payout_;
    for (int64_t left = n; left >= 1; --left) {
        // The last piece is drawn like the others rather than taking the rest.
        const int64_t x = BonusDraws::uniform(minimum, std::max(minimum, remaining - minimum * (left - 1)));
        prizes_.push_back(SaturatingMath::mul(x, unit));
        if (left == 1) break;
        remaining -= x;
        if (remaining <= 0) break;
    }
}

void PickGame::pullApartEqualPieces(int64_t unit) {
    const size_t count = prizes_.size();
    size_t begin = 0;
    while (begin < count) {
        size_t end = begin + 1;
        while (end < count && prizes_[end] == prizes_[begin]) ++end;
        const int64_t length = static_cast<int64_t>(end - begin);
        if (length >= 2) {
            const int64_t half = length / 2;
            if (end < count) {
                // A run followed by a larger piece spreads by fractions of a unit.
                const int64_t step = unit / (half + 1);
                for (int64_t j = 0; j < half; ++j) {
                    prizes_[begin + static_cast<size_t>(j)] -= (half - j) * step;
                    prizes_[end - 1 - static_cast<size_t>(j)] += (half - j) * step;
                }
            } else {
                // The run that ends the list spreads by fractions of its own value.
                const int64_t step = prizes_[begin] / (half + 1);
                for (int64_t j = 0; j < length; ++j) prizes_[begin + static_cast<size_t>(j)] += (j - half) * step;
            }
        }
        begin = end;
    }
}

void PickGame::roundToWholeCoins() {
    for (int64_t& prize : prizes_) {
        if (prize == 0) continue;
        prize = prize <= kOneCoin ? kOneCoin : prize - prize % kOneCoin;
    }
}

int64_t PickGame::pick() {
    if (over() || pickIndex_ + 1 >= static_cast<int>(prizes_.size())) return -1;
    ++pickIndex_;
    const int64_t prize = prizes_[static_cast<size_t>(pickIndex_)];
    if (prize == 0) {
        ++zerosFound_;
    } else {
        totalWin_ = SaturatingMath::add(totalWin_, prize);
    }
    return prize;
}

std::vector<int64_t> PickGame::unrevealed() const {
    return std::vector<int64_t>(prizes_.begin() + (pickIndex_ + 1), prizes_.end());
}
