/*
 * Forwards test steps to the one shared director: frames go through mainLoop with a fixed time,
 * and input goes straight to its event dispatcher. The scene and clock live in the director, so
 * testers must not overlap: creating or destroying one resets what the other is running.
 */
#include "engine/testing/EngineTester.h"

#include <cmath>

#include "engine/base/Director.h"
#include "engine/base/FrameTime.h"
#include "engine/input/EventDispatcher.h"
#include "engine/nodes/Scene.h"

namespace engine {
namespace testing {

EngineTester::EngineTester(float frameSeconds) : frameSeconds_(frameSeconds) {
    Director::getInstance()->reset();
    Director::getInstance()->setAnimationInterval(frameSeconds);
}

EngineTester::~EngineTester() { Director::getInstance()->reset(); }

void EngineTester::step(int frames) {
    for (int i = 0; i < frames; ++i) Director::getInstance()->mainLoop(frameSeconds_);
}

int EngineTester::advance(double seconds) {
    // The epsilon absorbs rounding in the division: a quotient a hair above 30 still gives 30
    // frames, not 31. Zero seconds run no frame.
    const int frames = static_cast<int>(std::ceil(seconds / frameSeconds_ - kTimeEpsilon));
    step(frames);
    return frames;
}

double EngineTester::elapsed() const { return Director::getInstance()->getElapsedTime(); }

// Returns what the director reports after that frame rather than simply handing back the argument.
Scene* EngineTester::runScene(Scene* scene) {
    Director::getInstance()->runWithScene(scene);
    step(1);
    return Director::getInstance()->getRunningScene();
}

Scene* EngineTester::runningScene() const { return Director::getInstance()->getRunningScene(); }

void EngineTester::touch(EventTouch::Phase phase, const Vec2& location, int id) {
    Director::getInstance()->getEventDispatcher()->dispatchTouch(phase, id, location);
}

void EngineTester::tap(const Vec2& location, int id) {
    touchBegan(location, id);
    touchEnded(location, id);
}

void EngineTester::drag(const Vec2& from, const Vec2& to, int moves, int id) {
    touchBegan(from, id);
    // Starts at 1 because the touch down already covered `from`: four moves from x 0 to 100 go to
    // 25, 50, 75 and 100. With no moves the touch goes straight to its end.
    for (int i = 1; i <= moves; ++i) touchMoved(from + (to - from) * (static_cast<float>(i) / moves), id);
    touchEnded(to, id);
}

void EngineTester::keyPressed(KeyCode key) {
    Director::getInstance()->getEventDispatcher()->dispatchKeyboard(key, true);
}

void EngineTester::keyReleased(KeyCode key) {
    Director::getInstance()->getEventDispatcher()->dispatchKeyboard(key, false);
}

void EngineTester::pressKey(KeyCode key) {
    keyPressed(key);
    keyReleased(key);
}

void EngineTester::dispatchCustomEvent(const std::string& name) {
    Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(name);
}

}  // namespace testing
}  // namespace engine
