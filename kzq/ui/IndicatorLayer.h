// The process-wide busy indicator: a dim modal layer holding an icon and a spinner,
// at most one showing at a time, with an optional label and time-out. Its
// disappearance is announced as "kEventTypeIndicatorStop".
//
// Replacement rule: start() while one shows removes the old one. Its destruction
// (when the engine frees it) dispatches "kEventTypeIndicatorStop" and then drops
// every stop listener, those registered for the new indicator included: a listener
// hears only the next stop, whichever indicator it comes from. Game thread only.
#pragma once

#include <string>

#include "kzq/core/WEventDispatcher.h"
#include "kzq/ui/ModalLayer.h"

namespace kzq {

class IndicatorLayer : public ModalLayer {
public:
    static constexpr const char* kEventTypeIndicatorStop = "kEventTypeIndicatorStop";
    // z of the indicator in its parent; tag of its label.
    static constexpr int kZOrder = 999;
    static constexpr int kLabelTag = 1;
    // Time-outs at or below this many seconds cancel instead.
    static constexpr double kMinTimeoutSeconds = 0.01;

    // Shows a new indicator (replacing any) on `parent`, or on the running scene when
    // null; nothing when there is neither. The spinner turns 360 degrees a second
    // when `rotate`. Either node may be null.
    static void start(engine::Node* icon, engine::Node* spinner, engine::Node* parent, bool rotate,
                      const engine::Color4B& colour);
    // Removes the showing indicator; nothing when none shows.
    static void stop();
    // Puts `label` on the showing indicator in place of the one it had; nothing when
    // none shows.
    static void setLabel(engine::Node* label);
    // Above 0.01 s, the showing indicator stops that many seconds from now (a pending
    // time-out is moved); otherwise a pending time-out is cancelled.
    static void setTimeout(float seconds);
    // Listens for the next "kEventTypeIndicatorStop" (empty tag).
    static void addStopListener(const void* listener, WEventCallback callback, int priority);
    // The indicator showing now, or null. Not held: its parent owns it.
    static IndicatorLayer* current() { return _currentIndicator; }

    // Dims with `colour` and holds the icon and spinner (once when they are the same
    // node). False when the colour layer cannot be initialised.
    virtual bool init(engine::Node* icon, engine::Node* spinner, bool rotate, const engine::Color4B& colour);
    using ModalLayer::init;

    // The time-out: does what stop() does.
    void update(float dt) override;
    // A pending time-out dies with the layer's exit.
    void onExit() override;

protected:
    IndicatorLayer() = default;
    ~IndicatorLayer() override;

private:
    static IndicatorLayer* _currentIndicator;
    static WEventDispatcher& _stopEd;
};

}  // namespace kzq
