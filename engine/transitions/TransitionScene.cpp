/*
 * Runs the shared life of a transition: it holds both scenes, sends their enter and exit calls and
 * hands over to the director at the end. onEnter calls the subclass's startTransition, whose
 * actions end in finish, while finishNow and abandon are the early ways out. The finished_ flag
 * makes the end happen once.
 */
#include "engine/transitions/TransitionScene.h"

#include <cstdio>

#include "engine/Log.h"
#include "engine/base/Director.h"
#include "engine/input/EventDispatcher.h"

namespace engine {

TransitionScene::~TransitionScene() {
    if (in_) in_->release();
    if (out_) out_->release();
}

bool TransitionScene::initWithDuration(float duration, Scene* scene) {
    if (!scene) {
        log("error:TransitionScene::initWithDuration, null scene");
        return false;
    }
    if (!Scene::init()) return false;
    // Zero, negative and NaN durations all become 0.
    duration_ = duration > 0.0f ? duration : 0.0f;
    scene->retain();
    in_ = scene;
    return true;
}

void TransitionScene::setOutScene(Scene* scene) {
    // Retained before the old one is released, so setting the same scene again cannot destroy it.
    if (scene) scene->retain();
    if (out_) out_->release();
    out_ = scene;
}

void TransitionScene::onEnter() {
    Scene::onEnter();
    Director::getInstance()->getEventDispatcher()->setTouchesBlocked(true);
    if (out_ && out_->isRunning()) out_->onExitTransitionDidStart();
    if (!in_->isRunning()) in_->onEnter();
    startTransition();
}

void TransitionScene::finish() {
    if (finished_) return;
    // Set before the director is called, so a nested call of finish returns at once.
    finished_ = true;
    retain();  // the director drops its reference inside
    Director::getInstance()->transitionFinished(this);
    release();
}

void TransitionScene::finishNow() {
    if (finished_) return;
    completeNow();
    finish();
}

void TransitionScene::abandon() {
    // Turns a later finish into a no-op.
    finished_ = true;
    if (out_) {
        // No onExitTransitionDidStart here: onEnter has already sent it.
        if (out_->isRunning()) out_->onExit();
        out_->cleanup();
    }
    if (in_->isRunning()) {
        in_->onExitTransitionDidStart();
        in_->onExit();
    }
    in_->cleanup();
}

void TransitionScene::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    // Scenes first, so the transition's own children, such as a fade's cover, lie on top.
    drawScenes(renderer, parentToWorld);
    Scene::visit(renderer, parentToWorld);
}

void TransitionScene::drawScenes(Renderer& renderer, const AffineTransform& parentToWorld) {
    if (out_) out_->visit(renderer, parentToWorld);
    in_->visit(renderer, parentToWorld);
}

std::string TransitionScene::getDescription() const {
    char text[64];
    std::snprintf(text, sizeof(text), "duration=%g%s", duration_, finished_ ? " finished" : "");
    return text;
}

}  // namespace engine
