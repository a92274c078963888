// A tuning of the spin engine's own, independent of the built-in table: weights,
// pay tables and feature chances for every machine that the engine tests pin.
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
