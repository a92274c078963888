/*
 * Keeps the bet ladder as two parallel static vectors and searches them to turn a per-line amount
 * or a player level into a 1-based bet level. Both searches rely on ascending order.
 */
#include "logic/BetConfig.h"

#include <algorithm>

#include "engine/Log.h"

std::vector<int32_t> BetConfig::betLevels;
std::vector<int32_t> BetConfig::betLevelRequiredLevels;

void BetConfig::setBetConfigs(const std::vector<int32_t>& bets, const std::vector<int32_t>& requiredLevels) {
    betLevels = bets;
    betLevelRequiredLevels = requiredLevels;
}

int32_t BetConfig::betOutsideLadder(int betLevel) {
    const int size = static_cast<int>(betLevels.size());
    engine::log("error:BetConfig::getBet, bet level %d outside 1 to %d", betLevel, size);
    if (size == 0) return 0;
    return betLevel < 1 ? betLevels.front() : betLevels.back();
}

int32_t BetConfig::getBetLevelNoMoreThanCoin(int perLineAmount) {
    // upper_bound steps past an equal bet, so with bets 10, 20, 50 an amount of 20 gives 2 and an
    // amount of 9 gives 0.
    const auto it = std::upper_bound(betLevels.begin(), betLevels.end(), perLineAmount);
    return static_cast<int32_t>(it - betLevels.begin());
}

int32_t BetConfig::getMaxBetLevel(int playerLevel) {
    // Scans from the top, so unlock levels 1, 5, 10 and player level 7 give 2.
    for (size_t i = betLevelRequiredLevels.size(); i >= 1; --i) {
        if (betLevelRequiredLevels[i - 1] <= playerLevel) return static_cast<int32_t>(i);
    }
    return 1;
}

int32_t BetConfig::getMaxBetLevelNoLevelLimit() { return static_cast<int32_t>(betLevels.size()); }
