// The busy indicator: a turning spinner over a dim layer, with an optional text
// and time-out.
#pragma once

#include "engine/base/Color3B.h"

namespace engine {
class Node;
}

class IndicatorHelper {
public:
    // Shows a new busy indicator on parent (the running scene when null); with
    // no parent while one shows, only cancels its pending time-out.
    static void start(engine::Node* parent);
    // Removes the busy indicator; nothing when none shows.
    static void stop();
    static bool isShowing();
    // Cancels the showing indicator's pending time-out; the indicator stays.
    static void cancelTimeout();
    // The showing indicator closes itself that many seconds later.
    static void setTimeout(float seconds);
    // A text under the spinner; nothing when no indicator shows.
    static void setLabel(const char* text, const engine::Color3B& colour);
};
