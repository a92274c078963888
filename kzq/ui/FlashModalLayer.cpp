/*
 * Runs a timed popup: entering starts the zoom, the pulse and a timer, and the timer's callback
 * starts the zoom out that ends in removal.
 */
#include "kzq/ui/FlashModalLayer.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/EaseOut.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"

namespace kzq {

void FlashModalLayer::onEnterTransitionDidFinish() {
    if (hasEntered()) return;
    ModalLayer::onEnterTransitionDidFinish();
    engine::Node* anim = getAnimNode();
    if (anim != nullptr) {
        anim->setScale(kFlashScale);
        // One pulse lasts two seconds, so 9999 of them run for about five and a half hours, far
        // beyond the default show time.
        auto* pulse =
            engine::Sequence::create(engine::EaseOut::create(engine::ScaleTo::create(kPulseSeconds, kPulseLow), 1.0f),
                                     engine::EaseOut::create(engine::ScaleTo::create(kPulseSeconds, kPulseHigh), 1.0f));
        anim->runAction(engine::Sequence::create(engine::ScaleTo::create(appearDuration, 1.0f),
                                                 engine::Repeat::create(pulse, kPulseTimes)));
    }
    schedule(&FlashModalLayer::updateDisappear, showDuration);
    willAppear();
}

void FlashModalLayer::updateDisappear(float) {
    // A scheduled callback repeats at its interval, so it is taken off first to run once.
    unschedule(&FlashModalLayer::updateDisappear);
    engine::Node* anim = getAnimNode();
    auto* leave = engine::CallFunc::create([this] { removeFromParent(); });
    if (anim != nullptr) {
        // The pulse keeps running; started later, this zoom sets the scale last.
        anim->runAction(engine::Sequence::create(engine::ScaleTo::create(disappearDuration, kFlashScale), leave));
    } else {
        // Without an animated node the layer runs the removal itself, with no zoom.
        runAction(leave);
    }
    willDisappear();
}

}  // namespace kzq
