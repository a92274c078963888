// The busy indicator as the game shows it: a spinning load image over the popup dim
// colour with an optional white line of text, closing itself after a time-out.
//
// It stands on kzq::IndicatorLayer, and so keeps its replacement rule: an indicator
// replaced by start(parent) announces "kEventTypeIndicatorStop" when it is freed, and
// that stop reaches the listeners registered since (for the new one), which are then
// dropped. Game thread only.
#pragma once

#include <functional>

#include "engine/base/Color3B.h"

namespace engine {
class Node;
}
namespace kzq {
class WEvent;
}

class IndicatorHelper {
public:
    // The spinning image, its turn, and the label's font, size and drop below centre.
    static constexpr const char* kImage = "img/ui/misc/load.png";
    static constexpr float kTurnDegreesPerSecond = -360.0f;
    static constexpr const char* kLabelFont = "Arial";
    static constexpr float kLabelFontSize = 15.0f;
    static constexpr float kLabelDrop = 35.0f;

    // With no parent while one shows: only cancels its pending time-out. Otherwise shows
    // a new indicator (replacing any) on parent, or on the running scene when null;
    // nothing when there is neither.
    static void start(engine::Node* parent);
    // Removes the busy indicator; nothing when none shows.
    static void stop();
    static bool isShowing();
    // Cancels the showing indicator's pending time-out; the indicator stays.
    static void cancelTimeout();
    // The showing indicator closes itself that many seconds later; 0.01 or less cancels
    // a pending time-out instead.
    static void setTimeout(float seconds);
    // A text in `colour` under the spinner, replacing the one before; nothing when no
    // indicator shows.
    static void setLabel(const char* text, const engine::Color3B& colour);
    // Listens for the next "kEventTypeIndicatorStop" (see the replacement rule above).
    static void addStopListener(void* target, std::function<void(kzq::WEvent*)> callback, int priority);
};
