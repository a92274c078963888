// A popup that slides in from a window edge, stays for its show time and slides out
// by itself.
#pragma once

#include "kzq/ui/FlashModalLayer.h"
#include "kzq/ui/SlideModalLayer.h"

namespace kzq {

class SlideFlashModalLayer : public FlashModalLayer {
public:
    // The modal entrance (no zoom, no pulse), then a slide in over appearDuration
    // ending in doAppear(), and the disappear step timed for showDuration. A
    // direction outside 0..3 stops after the modal entrance.
    void onEnterTransitionDidFinish() override;
    // Runs once: slides out over disappearDuration, then removes the layer; calls
    // willDisappear at once. Only unschedules itself for a direction outside 0..3.
    void updateDisappear(float dt);
    // Hook: the slide in has finished.
    virtual void doAppear() {}

    // A SlideDirection; subclasses set it in their constructors.
    int direction = kSlideFromLeft;

protected:
    SlideFlashModalLayer() = default;
};

}  // namespace kzq
