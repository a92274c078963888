/*
 * Runs a timed popup as two eased moves: one from off screen to (0, 0), and one back out, started
 * by a scheduled callback. Both ask slideOffScreenPosition for the same direction, so the layer
 * leaves by the edge it came from.
 */
#include "kzq/ui/SlideFlashModalLayer.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/EaseExponentialOut.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"

namespace kzq {

void SlideFlashModalLayer::onEnterTransitionDidFinish() {
    if (hasEntered()) return;
    // Slides in where FlashModalLayer would pop in, so its entry is skipped.
    ModalLayer::onEnterTransitionDidFinish();  // NOLINT(bugprone-parent-virtual-call)
    engine::Vec2 offScreen;
    if (!slideOffScreenPosition(direction, offScreen)) return;
    setPosition(offScreen);
    runAction(engine::Sequence::create(
        engine::EaseExponentialOut::create(engine::MoveTo::create(appearDuration, engine::Vec2::ZERO)),
        engine::CallFunc::create([this] { doAppear(); })));
    // The timer starts together with the slide in, not after it: with appearDuration 0.5 and
    // showDuration 2, the layer rests for about 1.5 seconds.
    schedule(&SlideFlashModalLayer::updateDisappear, showDuration);
    willAppear();
}

void SlideFlashModalLayer::updateDisappear(float) {
    // A scheduled callback repeats at its interval, so it is taken off first, before the direction
    // check can return.
    unschedule(&SlideFlashModalLayer::updateDisappear);
    engine::Vec2 offScreen;
    if (!slideOffScreenPosition(direction, offScreen)) return;
    runAction(engine::Sequence::create(
        engine::EaseExponentialOut::create(engine::MoveTo::create(disappearDuration, offScreen)),
        engine::CallFunc::create([this] { removeFromParent(); })));
    willDisappear();
}

}  // namespace kzq
