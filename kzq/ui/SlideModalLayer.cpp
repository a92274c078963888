/*
 * Slides a modal layer between (0, 0) and a point one window size away. The free function turns a
 * direction into that point for both the entrance and quit(), and its false result stops either
 * before an action is started.
 */
#include "kzq/ui/SlideModalLayer.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/EaseExponentialOut.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Director.h"

namespace kzq {

// For a 960 by 640 window, left gives (-960, 0) and top gives (0, 640), since y grows upwards. An
// unknown direction leaves out untouched, so callers must test the result before using it.
bool slideOffScreenPosition(int direction, engine::Vec2& out) {
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    switch (direction) {
        case kSlideFromLeft: out = engine::Vec2(-win.width, 0.0f); return true;
        case kSlideFromTop: out = engine::Vec2(0.0f, win.height); return true;
        case kSlideFromRight: out = engine::Vec2(win.width, 0.0f); return true;
        case kSlideFromBottom: out = engine::Vec2(0.0f, -win.height); return true;
        default: return false;
    }
}

void SlideModalLayer::onEnterTransitionDidFinish() {
    if (hasEntered()) return;
    ModalLayer::onEnterTransitionDidFinish();
    engine::Vec2 offScreen;
    if (!slideOffScreenPosition(direction, offScreen)) return;
    // Placed off screen before the action runs, because MoveTo starts from wherever the layer is
    // at that moment.
    setPosition(offScreen);
    runAction(engine::EaseExponentialOut::create(engine::MoveTo::create(kSlideSeconds, engine::Vec2::ZERO)));
}

void SlideModalLayer::quit() {
    engine::Vec2 offScreen;
    if (!slideOffScreenPosition(direction, offScreen)) return;
    // Removal is the last step of the sequence, so the layer stays in the scene until the slide
    // out has finished.
    runAction(
        engine::Sequence::create(engine::EaseExponentialOut::create(engine::MoveTo::create(kSlideSeconds, offScreen)),
                                 engine::CallFunc::create([this] { removeFromParent(); })));
}

}  // namespace kzq
