/*
 * Plays a chain of up to three wheels, drawing one slice value per spin and turning the last one
 * into a win. For each wheel, initLevel() shuffles the values over the positions, startSpin()
 * draws a value, and getPosIndex() with getResultRotation() turn it into a stopping angle. That
 * angle must be read before the next initLevel(), which replaces the slice order.
 */
#include "view/bonus/logic/RouletteGame.h"

#include <algorithm>
#include <cstdint>

#include "kzq/core/Random.h"
#include "logic/ConfigMan.h"
#include "logic/SaturatingMath.h"
#include "view/bonus/logic/BonusDraws.h"

namespace {

constexpr int kChoice[RouletteGame::kWheels] = {6, 8, 9};
constexpr double kFullTurn = 360.0;
// The pointer stands at -90 degrees; the slice stops 0.2 to 0.8 of a slice past its start.
constexpr double kPointer = -90.0;
constexpr double kStopFrom = 0.2;
constexpr double kStopSpan = 0.6;
// The third wheel's labels stand on the slice lines, the others' between them.
constexpr int kWheelLabelledOnLines = 2;

// Overflow needs operands of opposite sign, so comparing them tells which limit to return.
int64_t saturatingDifference(int64_t high, int64_t low) {
    int64_t out = 0;
    if (!__builtin_sub_overflow(high, low, &out)) return out;
    return high < low ? INT64_MIN : INT64_MAX;
}

}  // namespace

RouletteGame::Tables RouletteGame::currentTables() {
    const ConfigMan* config = ConfigMan::getInstance();
    return Tables{config->rouletteBonusGameProbs, config->rouletteBonusGamePayouts};
}

int RouletteGame::getChoiceNum(int level) { return level >= 0 && level < kWheels ? kChoice[level] : 0; }

RouletteGame::RouletteGame(const Tables& tables, int64_t totalBet)
    : weights_(tables.weights), ranges_(tables.ranges), totalBet_(totalBet) {
    // A level below wheels_ can index both tables and kChoice without a further check.
    wheels_ = static_cast<int>(std::min({weights_.size(), ranges_.size(), static_cast<size_t>(kWheels)}));
    gameOver_ = wheels_ == 0;
}

void RouletteGame::initLevel() {
    const kzq::Random::OutcomeScope outcome;
    const int n = getChoiceNum(level_);
    sliceOrder_.resize(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) sliceOrder_[static_cast<size_t>(i)] = i;
    BonusDraws::shuffle(sliceOrder_, 0, sliceOrder_.size());
}

int RouletteGame::getPosIndex(int value) const {
    const auto it = std::find(sliceOrder_.begin(), sliceOrder_.end(), value);
    return it == sliceOrder_.end() ? 0 : static_cast<int>(it - sliceOrder_.begin());
}

void RouletteGame::startSpin() {
    if (gameOver_) return;
    const kzq::Random::OutcomeScope outcome;
    // Only the wheel's own slices count.
    std::vector<uint32_t> weights = weights_[static_cast<size_t>(level_)];
    weights.resize(static_cast<size_t>(getChoiceNum(level_)), 0);
    const bool last = level_ == wheels_ - 1;
    // A higher-level result on the last wheel would lead to no wheel.
    result_ =
        last ? 1 + static_cast<int>(BonusDraws::select(weights, 1)) : static_cast<int>(BonusDraws::select(weights));
    // The level moves on even when the game ends, so win() and getResultRotation() read the spun
    // wheel as level_ - 1, while getLabelRotation() already means the next one.
    ++level_;
    gameOver_ = !(result_ == kHigherLevel && level_ < wheels_);
}

int64_t RouletteGame::getCoinReward(int wheel, int k) const {
    if (wheel < 0 || wheel >= wheels_) return 0;
    const std::pair<int32_t, int32_t>& range = ranges_[static_cast<size_t>(wheel)];
    const int64_t low = SaturatingMath::mul(totalBet_, range.first);
    const int64_t high = SaturatingMath::mul(totalBet_, range.second);
    const int64_t steps = getChoiceNum(wheel) - 2;
    if (steps < 1) return low;
    // Value 1 pays the low end. With a total bet of 100, a range of 1 to 5 and 6 slices, the step
    // is 400 / 4 = 100, so values 1 to 5 pay 100 to 500.
    return SaturatingMath::add(low, SaturatingMath::mul(saturatingDifference(high, low) / steps, k - 1));
}

int64_t RouletteGame::win() const {
    if (!gameOver_ || level_ == 0) return 0;
    return getCoinReward(level_ - 1, result_);
}

float RouletteGame::getLabelRotation(int position) const {
    const int n = getChoiceNum(level_);
    if (n == 0) return 0.0f;
    const double slice = kFullTurn / n;
    double rotation = kPointer - position * slice;
    if (level_ != kWheelLabelledOnLines) rotation -= slice / 2;
    return static_cast<float>(rotation);
}

float RouletteGame::getResultRotation(int position) const {
    const int wheel = level_ - 1;
    const int n = getChoiceNum(wheel);
    if (n == 0) return 0.0f;
    const double slice = kFullTurn / n;
    // This turn brings the label under the pointer: on the first wheel, position 1 has its label
    // at -180 and stops between 72 and 108, around the 90 degrees that lead to -90.
    double rotation = slice * (position + kStopFrom + kStopSpan * kzq::Random::dRandomUniform1());
    if (wheel == kWheelLabelledOnLines) rotation -= slice / 2;
    return static_cast<float>(rotation);
}
