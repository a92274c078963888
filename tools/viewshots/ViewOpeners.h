// The views opened the way the game opens them, for pictures of them as a player sees
// them: a sample state of the game core (built-in tuning, a fresh player, a machine
// entered, a fixed seed and game clock, a few tasks, events and shop packages), then
// the game's own opener; a row is lifted out of the list its popup made.
#pragma once

#include <cstdint>

struct ViewEntry;

namespace engine {
class Node;
class Scene;
}  // namespace engine

namespace viewshots {

// The level of the sample player.
constexpr int kSampleLevel = 5;
// The seed of the game's draws for every view.
constexpr uint64_t kSampleSeed = 7;
// The device up-time (seconds) and the game clock (seconds since the epoch) of every view.
constexpr int64_t kSampleUpTime = 1000;
constexpr int64_t kSampleGameTime = 1767268800;  // 2026-01-01 12:00 UTC

// The machine a view belongs to (its bonus game's machine; 1 for the others).
int machineOf(const ViewEntry& entry);
// Puts the game core into the sample state with the machine entered. False when the
// machine cannot be entered.
bool prepare(int machine);
// Opens the view as the game does, over the running scene (a bonus screen replaces
// it); the view shown, or null when it cannot be opened. A view the game opens only
// by reading its scene file is read here the same way.
engine::Node* open(const ViewEntry& entry, engine::Scene* scene);
// Game time (seconds) after the opening at which the view has come in (popped in,
// dealt its tiles) and not yet gone by itself.
double settleSeconds(const ViewEntry& entry);

}  // namespace viewshots
