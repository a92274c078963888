// The bet a bonus game is played for: the bet level and line count the slot
// scene had set, which nothing changes while the game runs.
#pragma once

#include <cstdint>

class BonusBet {
public:
    // BetConfig::getBet of the player's bet level, hundredths of a coin; 0 outside
    // a machine.
    static int64_t perLineBet();
    // The per-line bet times the line count (64-bit).
    static int64_t totalBet();
};
