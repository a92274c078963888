// A realistic tuning for the spin engine while the built-in tuning table does
// not exist yet: weights, pay tables and feature chances for every machine.
#pragma once

#include <cstdint>
#include <map>

namespace testsupport {

// Installs the fixture tuning into ConfigMan: one probability group, pay
// tables for the wild, the scatter and the ordinary symbols, and the feature
// values of the spin engine (jackpotWinProbs {10: 100, 20: 300, 50: 1000}).
void installSpinTuning();

// The fixture's weight map for a machine.
std::map<int32_t, uint32_t> fixtureWeights(int machineId);

// Resets the player values the spin engine reads.
void resetSpinPlayer();

}  // namespace testsupport
