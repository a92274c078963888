/*
 * Fades between two scenes by animating the opacity of one colour layer above them. The base class
 * calls startTransition on entering and drawScenes on each visit; showingIn_ links the two by
 * choosing which scene is drawn.
 */
#include "engine/transitions/TransitionFade.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Color4B.h"
#include "engine/nodes/LayerColor.h"

namespace engine {

TransitionFade* TransitionFade::create(float duration, Scene* scene, const Color3B& color) {
    auto* transition = new TransitionFade();
    if (!transition->initWithColor(duration, scene, color)) {
        delete transition;
        return nullptr;
    }
    transition->autorelease();
    return transition;
}

bool TransitionFade::initWithColor(float duration, Scene* scene, const Color3B& color) {
    if (!initWithDuration(duration, scene)) return false;
    // Starts fully transparent, so the outgoing scene is unchanged in the first frame.
    cover_ = LayerColor::create(Color4B(color, 0));
    if (!cover_) return false;
    addChild(cover_);
    return true;
}

void TransitionFade::startTransition() {
    const float half = getDuration() * 0.5f;
    // The scenes are swapped between the fades, when the cover is opaque and hides the jump. With
    // a duration of 1, that is at 0.5 seconds.
    cover_->runAction(Sequence::create(FadeIn::create(half), CallFunc::create([this]() { showingIn_ = true; }),
                                       FadeOut::create(half), CallFunc::create([this]() { finish(); })));
}

void TransitionFade::completeNow() {
    // Stops the sequence with its finish callback; finishNow calls finish itself afterwards.
    cover_->stopAllActions();
    cover_->setOpacity(0);
    showingIn_ = true;
}

void TransitionFade::drawScenes(Renderer& renderer, const AffineTransform& parentToWorld) {
    Scene* shown = showingIn_ ? getInScene() : getOutScene();
    if (shown) shown->visit(renderer, parentToWorld);
}

}  // namespace engine
