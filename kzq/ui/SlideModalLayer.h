// A popup that slides in from a window edge instead of zooming, and slides out again
// on quit().
#pragma once

#include "engine/math/Vec2.h"
#include "kzq/ui/ModalLayer.h"

namespace kzq {

// The window edge a sliding popup comes from and leaves to.
enum SlideDirection { kSlideFromLeft = 0, kSlideFromTop = 1, kSlideFromRight = 2, kSlideFromBottom = 3 };

// The off-screen place of a sliding popup resting at (0, 0): one window size away
// towards the direction's edge. False for a direction outside 0..3.
bool slideOffScreenPosition(int direction, engine::Vec2& out);

class SlideModalLayer : public ModalLayer {
public:
    // Seconds of the slide in and out.
    static constexpr float kSlideSeconds = 0.4f;

    // The modal entrance, then a slide from the off-screen place to (0, 0) with
    // exponential-out easing. A direction outside 0..3 leaves the layer where it is.
    void onEnterTransitionDidFinish() override;
    // Slides to the off-screen place, then removes the layer; nothing for a
    // direction outside 0..3.
    void quit();

    // A SlideDirection; subclasses set it in their constructors.
    int direction = kSlideFromLeft;

protected:
    SlideModalLayer() = default;
};

}  // namespace kzq
