// A popup that shows itself for a while and leaves by itself: its animated node
// zooms in from five times its size, pulses, and after the show time zooms back out
// and the popup removes itself (dim layer included).
#pragma once

#include "kzq/ui/ModalLayer.h"

namespace kzq {

class FlashModalLayer : public ModalLayer {
public:
    // Scale the animated node starts from and leaves to, and its pulse.
    static constexpr float kFlashScale = 5.0f;
    static constexpr float kPulseLow = 0.97f;
    static constexpr float kPulseHigh = 1.03f;
    static constexpr float kPulseSeconds = 1.0f;
    static constexpr unsigned int kPulseTimes = 9999;

    // The modal entrance, then the zoom in over appearDuration and the pulse; the
    // disappear step is timed to start showDuration seconds from now. Nothing when
    // the layer entered before and its dim layer is still parented.
    void onEnterTransitionDidFinish() override;
    // Runs once, showDuration seconds after entering: zooms the animated node out
    // over disappearDuration, then removes the layer; calls willDisappear at once.
    void updateDisappear(float dt);

    // Hooks for subclasses: the appear animation starts / the disappear one starts.
    virtual void willAppear() {}
    virtual void willDisappear() {}
    // The node that zooms and pulses: the layer itself unless overridden.
    virtual engine::Node* getAnimNode() { return this; }

    // Seconds; subclasses may change them in their constructors.
    float appearDuration = 0.3f;
    float showDuration = 4.0f;
    float disappearDuration = 0.3f;

protected:
    FlashModalLayer() = default;
};

}  // namespace kzq
