// The bet ladder: the per-line bet of each bet level (1-based) and the player
// level that unlocks it. Empty until the tuning table sets it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class BetConfig {
public:
    // Per-line bet of level i at index i - 1, hundredths of a coin, ascending.
    static std::vector<int32_t> betLevels;
    // Player level that unlocks bet level i at index i - 1, ascending.
    static std::vector<int32_t> betLevelRequiredLevels;

    static void setBetConfigs(const std::vector<int32_t>& bets, const std::vector<int32_t>& requiredLevels);
    // Per-line bet of a bet level; callers keep 1 <= betLevel <= betLevels.size().
    // Outside that range it logs an "error:" line and gives the nearest end of
    // the ladder (0 for an empty ladder).
    static int32_t getBet(int betLevel) {
        if (betLevel >= 1 && static_cast<size_t>(betLevel) <= betLevels.size()) {
            return betLevels[static_cast<size_t>(betLevel - 1)];
        }
        return betOutsideLadder(betLevel);
    }
    // Highest bet level whose bet is at most the amount; 0 when even the first
    // bet is greater (or the ladder is empty).
    static int32_t getBetLevelNoMoreThanCoin(int perLineAmount);
    // Highest bet level the player level unlocks; 1 when none (or empty table).
    static int32_t getMaxBetLevel(int playerLevel);
    // Number of bet levels.
    static int32_t getMaxBetLevelNoLevelLimit();

private:
    static int32_t betOutsideLadder(int betLevel);
};
