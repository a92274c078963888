// One symbol of a machine: its id, how the slot scene highlights it, the reels
// it may land on, what it pays and how many rows it covers.
#pragma once

#include <cstdint>
#include <map>

// Symbol ids. In a reel grid a negative id marks a cell covered by a tall
// symbol whose lowest cell, holding the positive id, lies below it.
enum SymbolType {
    kSymbolJackpot1 = 1,
    kSymbolJackpot2 = 2,
    kSymbolJackpot3 = 3,
    kSymbolJackpot4 = 4,
    kSymbolJackpot5 = 5,
    kSymbolFlame = 6,
    kSymbolJigsaw = 7,
    kSymbolExp = 8,
    kSymbolBonus = 9,
    kSymbolWild = 10,
    kSymbolScatter = 11,
    kSymbolOrdinaryFirst = 1000,
};

// True exactly for the five jackpot letters (1 to 5).
bool isJackpotSymbol(int id);

struct SymbolConfig {
    int32_t id = 0;
    // 0 none, 1 frame animation, 2 mirrored swing, 3 blink, 4 turning overlay,
    // 5 two pulses, 6 darkening pulse (drawn by the slot scene).
    int32_t effectType = 0;
    // Bit r set: may be drawn on reel r (from 0, left to right).
    uint8_t reelMask = 0xFF;
    // Run length (wild: wilds in the run; scatter: scatters in view) to the
    // multiplier of the per-line bet (scatter: free spins). Read at the largest
    // key not above the count.
    std::map<int32_t, int32_t> payTable;
    // Rows covered when it lands: 1, or 2 or 3 for a stacked wild.
    int32_t height = 1;
};
