/*
 * Owns the running scene and carries out scene changes, frames and shutdown. A requested scene
 * waits in nextScene_ until mainLoop() calls switchScene(), which either swaps scenes directly or
 * puts a transition in runningScene_; the transition later reports back through
 * transitionFinished(). Both scene pointers own a reference, and the steps below pass these along
 * in a fixed order, since scene callbacks may call back into the director.
 */
#include "engine/base/Director.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/actions/ActionManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/FrameTime.h"
#include "engine/base/GLView.h"
#include "engine/base/Scheduler.h"
#include "engine/input/EventDispatcher.h"
#include "engine/math/AffineTransform.h"
#include "engine/nodes/Scene.h"
#include "engine/transitions/TransitionScene.h"

namespace engine {
namespace {

// The game's 480 x 320 design area on a frame of twice that.
const Size kDefaultFramePixels(960.0f, 640.0f);
const Size kDefaultDesignSize(480.0f, 320.0f);

// Both side ratios are 2 here, so the default view has no border.
GLView* defaultView() {
    GLView* view = GLView::createWithFrameSize(kDefaultFramePixels);
    view->setDesignResolutionSize(kDefaultDesignSize.width, kDefaultDesignSize.height, ResolutionPolicy::ShowAll);
    return view;
}

}  // namespace

Director* Director::getInstance() {
    // Never destroyed, so nodes freed at process exit still find their services.
    static Director* director = new Director();
    return director;
}

Director::Director()
    : scheduler_(new Scheduler()),
      actionManager_(new ActionManager()),
      eventDispatcher_(new EventDispatcher()),
      animationInterval_(kDefaultFrameSeconds) {
    view_ = defaultView();
    // The view comes autoreleased; this reference keeps it alive past the first drain of the pool.
    view_->retain();
}

// ---- scenes ------------------------------------------------------------------------

void Director::runWithScene(Scene* scene) {
    if (!scene) {
        log("error:Director::runWithScene, null scene");
        return;
    }
    if (runningScene_ || nextScene_) {
        log("error:Director::runWithScene, a scene runs already; use replaceScene");
        return;
    }
    scene->retain();
    nextScene_ = scene;
}

void Director::replaceScene(Scene* scene) {
    if (!scene) {
        log("error:Director::replaceScene, null scene");
        return;
    }
    auto* transition = dynamic_cast<TransitionScene*>(scene);
    Scene* incoming = transition ? transition->getInScene() : scene;
    if (incoming == getRunningScene() || scene == runningScene_) {
        log("error:Director::replaceScene, the scene runs already");
        return;
    }
    // Retained before the waiting scene is released, since both may be the same scene, requested
    // twice.
    scene->retain();
    if (nextScene_) nextScene_->release();
    nextScene_ = scene;
}

Scene* Director::getRunningScene() const {
    if (TransitionScene* transition = getRunningTransition()) return transition->getInScene();
    return runningScene_;
}

TransitionScene* Director::getRunningTransition() const { return dynamic_cast<TransitionScene*>(runningScene_); }

void Director::switchScene() {
    Scene* next = nextScene_;  // its reference passes to runningScene_
    // Emptied before any scene callback runs, so a replaceScene() made from onEnter() or onExit()
    // waits for the next frame.
    nextScene_ = nullptr;
    if (TransitionScene* running = getRunningTransition()) running->finishNow();
    // Read only after finishNow(), because a transition that ends puts its incoming scene into
    // runningScene_.
    Scene* old = runningScene_;
    runningScene_ = next;
    if (auto* transition = dynamic_cast<TransitionScene*>(next)) {
        transition->setOutScene(old);
        // Only the director's own reference goes here. The old scene is not exited yet;
        // transitionFinished() does that.
        if (old) old->release();
        transition->onEnter();
        return;
    }
    if (old) exitScene(old);
    next->onEnter();
    // onEnter() may have called end(), which clears runningScene_ and releases the scene.
    // Comparing the pointers first avoids calling into a scene that is already gone.
    if (runningScene_ == next && next->isRunning()) next->onEnterTransitionDidFinish();
}

// Uses up the director's reference, so the caller must not touch the scene afterwards. A scene
// that is not running skips the exit callbacks but is still cleaned up.
void Director::exitScene(Scene* scene) {
    if (scene->isRunning()) {
        scene->onExitTransitionDidStart();
        scene->onExit();
    }
    scene->cleanup();
    scene->release();
}

void Director::transitionFinished(TransitionScene* transition) {
    // A transition that is no longer current is ignored, for example once end() has cleared
    // runningScene_.
    if (runningScene_ != transition) return;
    Scene* in = transition->getInScene();
    Scene* out = transition->getOutScene();
    // The incoming scene needs the director's own reference before the transition is released
    // below.
    in->retain();
    runningScene_ = in;
    if (out && out->isRunning()) out->onExit();
    if (out) out->cleanup();
    eventDispatcher_->setTouchesBlocked(false);
    if (in->isRunning()) in->onEnterTransitionDidFinish();
    // Comes last because it may delete the very transition that made this call.
    exitScene(transition);
}

void Director::end() {
    if (nextScene_) {
        nextScene_->release();
        nextScene_ = nullptr;
    }
    if (runningScene_) {
        Scene* scene = runningScene_;
        // Cleared before the teardown, so exit callbacks find no running scene and a late
        // transitionFinished() does nothing.
        runningScene_ = nullptr;
        if (auto* transition = dynamic_cast<TransitionScene*>(scene)) transition->abandon();
        exitScene(scene);
    }
    eventDispatcher_->setTouchesBlocked(false);
    // Objects autoreleased during the exit are dropped now instead of at the end of a frame,
    // unless a drain is already under way.
    AutoreleasePool::getInstance().clear();
}

void Director::reset() {
    end();
    scheduler_->unscheduleAll();
    actionManager_->removeAllActions();
    eventDispatcher_->setTouchesBlocked(true);  // cancels and forgets the touches that are down
    eventDispatcher_->setTouchesBlocked(false);
    eventDispatcher_->removeAllEventListeners();
    purgeCachedData();  // nothing holds cached art once the scene has ended
    setOpenGLView(defaultView());
    contentScaleFactor_ = 1.0f;
    animationInterval_ = kDefaultFrameSeconds;
    animating_ = true;
    totalFrames_ = 0;
    elapsed_ = 0.0;
    lastDt_ = 0.0f;
    // end() drained the pool before the later steps ran. This drain takes what they autoreleased,
    // including the pool's reference to the new default view, which view_ still holds.
    AutoreleasePool::getInstance().clear();
}

// ---- frames ---------------------------------------------------------------------------

void Director::mainLoop(float dt) {
    if (animating_) {
        // The counters move before the scene switch, so onEnter() already sees this frame's number
        // and dt; the first frame is number 1.
        ++totalFrames_;
        elapsed_ += dt;
        lastDt_ = dt;
        if (nextScene_) switchScene();
        actionManager_->startFrame();
        scheduler_->update(dt);
        actionManager_->update(dt);
    }
    AutoreleasePool::getInstance().clear();
}

void Director::drawScene(Renderer& renderer) {
    if (runningScene_) runningScene_->visit(renderer, AffineTransform::IDENTITY);
}

void Director::setAnimationInterval(double seconds) {
    if (seconds <= 0.0) {
        log("error:Director::setAnimationInterval, interval not above 0, seconds=%g", seconds);
        return;
    }
    animationInterval_ = seconds;
}

// ---- window -----------------------------------------------------------------------------

void Director::setOpenGLView(GLView* view) {
    // Ignoring null keeps view_ set for good, and the size getters below rely on that.
    if (!view || view == view_) return;
    view->retain();
    if (view_) view_->release();
    view_ = view;
}

Size Director::getWinSize() const { return view_->getDesignResolutionSize(); }

// 480 x 320 points at a scale factor of 2 give 960 x 640.
Size Director::getWinSizeInPixels() const { return getWinSize() * contentScaleFactor_; }

Size Director::getVisibleSize() const { return view_->getVisibleSize(); }

Vec2 Director::getVisibleOrigin() const { return view_->getVisibleOrigin(); }

void Director::setContentScaleFactor(float scale) {
    if (scale <= 0.0f) {
        log("error:Director::setContentScaleFactor, scale not above 0, scale=%g", scale);
        return;
    }
    contentScaleFactor_ = scale;
}

// ---- caches -------------------------------------------------------------------------------

void Director::purgeCachedData() {
    const auto hooks = purgeHooks_;  // a hook may add or remove hooks
    for (const auto& hook : hooks) hook.second();
}

void Director::addPurgeHook(const std::string& name, std::function<void()> purge) {
    for (auto& hook : purgeHooks_) {
        if (hook.first == name) {
            // Replaced in place, so the hook keeps its position in the purge order.
            hook.second = std::move(purge);
            return;
        }
    }
    purgeHooks_.emplace_back(name, std::move(purge));
}

void Director::removePurgeHook(const std::string& name) {
    purgeHooks_.erase(std::remove_if(purgeHooks_.begin(), purgeHooks_.end(),
                                     [&name](const auto& hook) { return hook.first == name; }),
                      purgeHooks_.end());
}

}  // namespace engine
