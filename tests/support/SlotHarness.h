// Support for tests and benchmarks of the slot scene: a fresh offline player
// in a machine, the scene run headless under stepped 1/60 s frames, swipes and
// taps at design points, and the check that the reels show Game's grid.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vec2.h"
#include "engine/testing/EngineTester.h"

class SlotScene;

namespace testsupport {

// Where the player touches the slot scene, in design points.
struct SlotTouch {
    // A downward swipe inside the reel area.
    static engine::Vec2 swipeFrom() { return engine::Vec2(240, 250); }
    static engine::Vec2 swipeTo() { return engine::Vec2(240, 120); }
    static engine::Vec2 spinButton() { return engine::Vec2(438, 29); }
};

class SlotHarness {
public:
    // The game core reset (resetGameCore), the random source seeded, machine
    // `machineId` entered with plenty of coins, and no scene yet.
    SlotHarness(int machineId, uint64_t seed, float frameSeconds = 1.0f / 60.0f);
    ~SlotHarness();
    SlotHarness(const SlotHarness&) = delete;
    SlotHarness& operator=(const SlotHarness&) = delete;

    // Builds a slot scene from Game and runs it as the first scene; null when
    // it cannot be built.
    SlotScene* start();
    // The slot scene of the running scene, or null.
    SlotScene* scene() const;
    engine::testing::EngineTester& tester() { return *tester_; }

    // A downward swipe on the reels.
    void swipe();
    void tapSpinButton();
    // Frames until the reels stop (at most maxFrames); whether they did.
    bool runUntilStopped(int maxFrames = 3000);
    // Frames until the scene's spin is enabled with the reels at rest (at most maxFrames).
    bool runUntilSpinEnabled(int maxFrames = 3000);

private:
    std::unique_ptr<engine::testing::EngineTester> tester_;
};

// Whether the scene's reels show Game's grid: every visible cell's ring entry
// holds the grid's id, each symbol's sprite shows its picture, visible, on its
// cell (the parts of a tall symbol share the base's sprite), and the symbol
// layer holds no sprite the rings do not.
::testing::AssertionResult reelsShowGrid(const SlotScene& scene);

}  // namespace testsupport
