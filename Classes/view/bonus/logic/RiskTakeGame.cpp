/*
 * Draws a win for each chance spent and keeps the last one until the player takes it or the
 * chances run out. risk() replaces the current win through randomPayout(); take() only sets a
 * flag, which closes the game through over(). finish() is a separate one-time latch that does not
 * look at over(), so the caller must first know that the game has ended.
 */
#include "view/bonus/logic/RiskTakeGame.h"

#include <algorithm>

#include "kzq/core/Random.h"
#include "logic/ConfigMan.h"
#include "logic/SaturatingMath.h"
#include "view/bonus/logic/BonusDraws.h"

RiskTakeGame::Tables RiskTakeGame::currentTables() {
    const ConfigMan* config = ConfigMan::getInstance();
    return Tables{config->riskTakeBonusGameProbs, config->riskTakeBonusGamePayouts, config->riskTakeBonusGameTryTimes};
}

RiskTakeGame::RiskTakeGame(const Tables& tables, int64_t totalBet)
    : weights_(tables.weights),
      ranges_(tables.ranges),
      totalBet_(totalBet),
      chancesLeft_(std::max(1, tables.chances)) {}

bool RiskTakeGame::risk() {
    if (over()) return false;
    --chancesLeft_;
    const kzq::Random::OutcomeScope outcome;
    currentWin_ = randomPayout();
    drawn_ = true;
    return true;
}

bool RiskTakeGame::take() {
    if (!drawn_ || over()) return false;
    taken_ = true;
    return true;
}

bool RiskTakeGame::finish() {
    if (finished_) return false;
    finished_ = true;
    return true;
}

int64_t RiskTakeGame::minPayout() const {
    if (ranges_.empty()) return 0;
    return wholeCoins(SaturatingMath::mul(totalBet_, ranges_.front().first));
}

int64_t RiskTakeGame::maxPayout() const {
    if (ranges_.empty()) return 0;
    return wholeCoins(SaturatingMath::mul(totalBet_, ranges_.back().second));
}

int64_t RiskTakeGame::randomShowPayout() const { return wholeCoins(BonusDraws::uniform64(minPayout(), maxPayout())); }

int64_t RiskTakeGame::randomPayout() const {
    const uint32_t k = BonusDraws::select(weights_);
    if (k >= ranges_.size()) return 0;
    const std::pair<int32_t, int32_t>& range = ranges_[k];
    // With a total bet of 250 and a range of 1 to 3, the draw lies between 250 and 750; 437
    // becomes 400.
    const int64_t amount = BonusDraws::uniform64(SaturatingMath::mul(totalBet_, range.first),
                                                 SaturatingMath::mul(totalBet_, range.second));
    return wholeCoins(amount);
}
