// The touch handling shared by the scroll-safe button and menu: they do not swallow
// the touch, so the scrolling layer under them still gets it, and they give a press
// up once the finger has moved more than 10 points from where it went down.
#pragma once

#include <functional>

#include "engine/math/Size.h"
#include "engine/math/Vec2.h"

namespace engine {
class Layer;
class Node;
class Touch;
}  // namespace engine

namespace kzq {

class ScrollTouchTracker {
public:
    // Points a finger may move before the press is given up.
    static constexpr float kGiveUpDistance = 10.0f;

    // Drops every listener the engine registered for the layer itself (not its
    // children) and registers a non-swallowing one at scene-graph priority bound to
    // the layer's four touch handlers.
    static void replaceListener(engine::Layer* layer);
    // Drops the layer's own listeners.
    static void removeListener(engine::Layer* layer);

    // A touch rectangle from the node's origin; touches beyond its right or top edge
    // are refused (only the upper bounds count).
    void setTouchSize(const engine::Size& size);

    // Claims the touch when it lies within the touch size and `base` (the widget's
    // own began) claims it.
    bool began(const engine::Node* node, const engine::Touch* touch, const std::function<bool()>& base);
    // Gives the press up (`cancel`) beyond 10 points or outside the touch size,
    // otherwise passes the move on (`move`). Nothing unless tracking.
    void moved(const engine::Node* node, const engine::Touch* touch, const std::function<void()>& move,
               const std::function<void()>& cancel);
    // Ends (`end`) or cancels (`cancel`) a tracked touch; nothing unless tracking.
    void ended(const std::function<void()>& end);
    void cancelled(const std::function<void()>& cancel);

    bool tracking = false;
    engine::Vec2 touchStartPoint;
    engine::Size touchSize;
    bool hasTouchSize = false;

private:
    bool outsideTouchSize(const engine::Node* node, const engine::Touch* touch) const;
};

}  // namespace kzq
