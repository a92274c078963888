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
namespace kzq {
class WEvent;
}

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
    // Frames as the player sees them: a side game that replaced the slot scene
    // (the bonus game, the double-up or the jigsaw game) is ended at once when
    // its scene has come in, paying nothing more, so the game returns to a new
    // slot scene; a level-up popup or a special symbol's explanation is
    // confirmed by its OK button once it has popped in.
    void play(int frames);
    void playFor(double seconds);
    // Ends the running side game (see play); false when the slot scene runs.
    bool endSideGame();
    // Taps the OK button of a level-up popup or a special symbol's explanation
    // that has popped in (and takes the popup away should the tap leave it);
    // whether there was one.
    bool confirmPopup();
    // Whether a popup (a modal or flash layer) is on the running scene or the slot scene.
    bool popupShows() const;
    // Frames until the reels stop (at most maxFrames); whether they did.
    bool runUntilStopped(int maxFrames = 3000);
    // Frames until the scene's spin is enabled with the reels at rest, no scene
    // change runs and no popup shows (at most maxFrames).
    bool runUntilSpinEnabled(int maxFrames = 3000);

    // Every spin's reels checked against Game's grid (reelsShowGrid) at the
    // moment they come to rest, before the first result event is presented.
    int stopsChecked() const { return stopsChecked_; }
    // The failed checks' messages, with the number of the stop.
    const std::vector<std::string>& stopFailures() const { return stopFailures_; }
    // The result events the spins had queued when their reels came to rest.
    int64_t eventsQueuedAtStops() const { return eventsQueued_; }

private:
    void onResultEvent(kzq::WEvent* event);

    std::unique_ptr<engine::testing::EngineTester> tester_;
    int stopsChecked_ = 0;
    int64_t eventsQueued_ = 0;
    int lastStopSeen_ = 0;
    uint64_t lastSceneArrival_ = 0;
    std::vector<std::string> stopFailures_;
};

// Whether the scene's reels show Game's grid: every visible cell's ring entry
// holds the grid's id, each symbol's sprite shows its picture, visible, on its
// cell (the parts of a tall symbol share the base's sprite), and the symbol
// layer holds no sprite the rings do not.
::testing::AssertionResult reelsShowGrid(const SlotScene& scene);

}  // namespace testsupport
