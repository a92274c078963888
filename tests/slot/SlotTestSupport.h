// Helpers of the slot scene tests: Game's grid and results set by hand, a spin
// settled as a test prepares it, and what the scene played and showed.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "logic/SlotConfig.h"
#include "support/SlotHarness.h"

namespace slottest {

// The built-in machines of each layout.
constexpr int kMachine3x5 = 1;  // wilds two rows high
constexpr int kMachine4x5 = 2;
constexpr int kMachine3x3 = 3;
constexpr int kMachine3x5TallWild = 4;  // wilds three rows high

constexpr int kOrdinary = kSymbolOrdinaryFirst;

using Grid = std::vector<std::vector<int>>;  // visible rows, top row first

// Game's grid from its visible rows; the rows above are empty.
void setGrid(const Grid& topFirst);
// A grid of ordinary symbols only (no anticipation, no stop sound of a feature).
Grid plainGrid(int rows, int reels);

// What a prepared spin settles: the grid and the results the presentation reads.
struct PreparedSpin {
    Grid grid;
    std::map<int, int> lineWins;
    std::map<int, std::vector<int>> bonusLines;
    std::vector<GridCell> scatterCells;
    std::vector<GridCell> expCells;
    std::vector<GridCell> flameCells;
    GridCell jackpotCell{-1, -1};
    GridCell jigsawCell{-1, -1};
    int winMultiple = 0;
    int64_t winCoins = 0;
    // Free spins left before and after the spin.
    int freeSpinsBefore = 0;
    int freeSpinsLeft = 0;
    // The result queue, in order (the results to show when empty).
    std::vector<std::string> queue;
};

// Spins by swipe and replaces the settled spin before any result row enters,
// so a test decides what the reels stop on and what the queue holds.
void spinOnto(testsupport::SlotHarness& harness, const PreparedSpin& spin);
void spinOnto(testsupport::SlotHarness& harness, const Grid& grid);

// The harness checked `stops` stops of the reels, each on Game's grid.
::testing::AssertionResult restedOnGrid(const testsupport::SlotHarness& harness, int stops);

// The sound effects played since the audio log was last cleared.
std::vector<std::string> effectsPlayed();
size_t countOf(const std::vector<std::string>& paths, const std::string& path);

}  // namespace slottest
