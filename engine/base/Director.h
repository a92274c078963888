// The director: the running scene and scene changes with their transitions, the
// window and design sizes, and the frame step. The runner and the tests call
// mainLoop(dt) with the frame time; nothing inside the engine reads a clock.
//
// One frame (mainLoop): a pending scene change is carried out, then the scheduler
// runs (updates, then timers), then the actions, then the autorelease pool is
// drained. A scene given to runWithScene or replaceScene therefore starts running
// at the beginning of the next frame; what a frame starts (timers, actions) counts
// its time from the end of that frame.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/Size.h"
#include "engine/math/Vec2.h"

namespace engine {

class ActionManager;
class EventDispatcher;
class GLView;
class Renderer;
class Scene;
class Scheduler;
class TransitionScene;

class Director {
public:
    // The one director of the game thread (never destroyed).
    static Director* getInstance();
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;

    // ---- scenes ------------------------------------------------------------------------
    // The first scene; it enters at the start of the next frame. Logged and ignored
    // when a scene already runs or waits (use replaceScene) or for null.
    void runWithScene(Scene* scene);
    // Replaces the running scene at the start of the next frame; a transition scene
    // (TransitionFade, TransitionMoveInT) brings the new scene in over its time,
    // with touches blocked until it is done. The last call before a frame wins. A
    // transition still running when the next change comes is finished first.
    void replaceScene(Scene* scene);
    // The scene the game builds on: during a transition the incoming scene (what is
    // added to it stays after the transition), otherwise the running scene; null
    // before the first frame after runWithScene.
    Scene* getRunningScene() const;
    // The transition in progress, or null.
    TransitionScene* getRunningTransition() const;
    // Ends the running scene (exit, clean-up, release) and drops a waiting one.
    void end();
    // end(), then everything back to the start: no timers, actions or listeners,
    // cached data purged, the default view, scale and frame time, the frame counter at 0.
    void reset();

    // ---- frames ---------------------------------------------------------------------------
    // Runs one frame of dt seconds (see above). While animation is stopped only the
    // autorelease pool is drained.
    void mainLoop(float dt);
    // Draws the running scene (the transition while one runs) into the renderer.
    void drawScene(Renderer& renderer);
    // Frames run since start or reset.
    unsigned long long getTotalFrames() const { return totalFrames_; }
    // Seconds of game time run (the sum of the dt of the frames run).
    double getElapsedTime() const { return elapsed_; }
    // The dt of the last frame run.
    float getDeltaTime() const { return lastDt_; }
    // The frame time the runner should step with, in seconds (1/60 by default).
    void setAnimationInterval(double seconds);
    double getAnimationInterval() const { return animationInterval_; }
    // Stops or restarts the frames (the app in the background).
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }

    // ---- window -----------------------------------------------------------------------------
    // The view; the director starts with one of 960 x 640 pixels showing a 480 x
    // 320 design area with show-all. Null is ignored.
    void setOpenGLView(GLView* view);
    GLView* getOpenGLView() const { return view_; }
    // The design size in points (480 x 320 for this game).
    Size getWinSize() const;
    // The design size times the content scale factor.
    Size getWinSizeInPixels() const;
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    // Resource pixels per point (2 for this game's art). Not above 0: ignored.
    void setContentScaleFactor(float scale);
    float getContentScaleFactor() const { return contentScaleFactor_; }

    // ---- services --------------------------------------------------------------------------
    Scheduler* getScheduler() const { return scheduler_; }
    ActionManager* getActionManager() const { return actionManager_; }
    EventDispatcher* getEventDispatcher() const { return eventDispatcher_; }

    // Asks every cache to drop what no node holds: runs the purge hooks in the order
    // they were added.
    void purgeCachedData();
    // A cache's purge function under its name; a second hook of a name replaces the first.
    void addPurgeHook(const std::string& name, std::function<void()> purge);
    void removePurgeHook(const std::string& name);

private:
    friend class TransitionScene;
    Director();
    void switchScene();
    void exitScene(Scene* scene);
    // Called by a transition when it is done: the incoming scene becomes the running one.
    void transitionFinished(TransitionScene* transition);

    Scheduler* scheduler_;
    ActionManager* actionManager_;
    EventDispatcher* eventDispatcher_;
    GLView* view_ = nullptr;         // held
    Scene* runningScene_ = nullptr;  // held
    Scene* nextScene_ = nullptr;     // held
    std::vector<std::pair<std::string, std::function<void()>>> purgeHooks_;
    float contentScaleFactor_ = 1.0f;
    double animationInterval_;
    bool animating_ = true;
    unsigned long long totalFrames_ = 0;
    double elapsed_ = 0.0;
    float lastDt_ = 0.0f;
};

}  // namespace engine
