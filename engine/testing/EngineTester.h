// Drives the engine headless in tests: resets the director on construction, steps
// whole frames of a fixed dt, and injects touches and keys at design points. On
// destruction the scene ends and the director is reset again, so every Ref a test
// made is freed (compare Ref::liveCount()).
#pragma once

#include <string>

#include "engine/input/EventTouch.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Vec2.h"

namespace engine {

class Scene;

namespace testing {

class EngineTester {
public:
    // Seconds per frame (1/60 unless given).
    explicit EngineTester(float frameSeconds = 1.0f / 60.0f);
    ~EngineTester();
    EngineTester(const EngineTester&) = delete;
    EngineTester& operator=(const EngineTester&) = delete;

    float frameSeconds() const { return frameSeconds_; }
    // Runs `frames` frames.
    void step(int frames = 1);
    // Runs the frames that cover `seconds` of game time: the fewest whole frames
    // whose total reaches it. Returns the number of frames run.
    int advance(double seconds);
    // Game time run since construction, in seconds.
    double elapsed() const;

    // Makes the scene the first scene and runs one frame, so it has entered.
    Scene* runScene(Scene* scene);
    // The director's running scene.
    Scene* runningScene() const;

    // One phase of touch `id` at a design point.
    void touch(EventTouch::Phase phase, const Vec2& location, int id = 0);
    void touchBegan(const Vec2& location, int id = 0) { touch(EventTouch::Phase::Began, location, id); }
    void touchMoved(const Vec2& location, int id = 0) { touch(EventTouch::Phase::Moved, location, id); }
    void touchEnded(const Vec2& location, int id = 0) { touch(EventTouch::Phase::Ended, location, id); }
    void touchCancelled(const Vec2& location, int id = 0) { touch(EventTouch::Phase::Cancelled, location, id); }
    // Down and up at one point.
    void tap(const Vec2& location, int id = 0);
    // Down at `from`, `moves` evenly spaced moves ending at `to`, up at `to`.
    void drag(const Vec2& from, const Vec2& to, int moves, int id = 0);

    void keyPressed(KeyCode key);
    void keyReleased(KeyCode key);
    // Press and release.
    void pressKey(KeyCode key);
    void dispatchCustomEvent(const std::string& name);

private:
    float frameSeconds_;
};

}  // namespace testing
}  // namespace engine
