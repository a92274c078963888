/*
 * Routes a layer's touches through a non-swallowing listener and gates the widget's own handlers
 * with a single flag. A successful began sets the flag and the start point; giving up, ending or
 * cancelling clears it, and later callbacks are dropped until the next successful began.
 */
#include "kzq/ui/ScrollTouchTracker.h"

#include "engine/base/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/nodes/Layer.h"

namespace kzq {

void ScrollTouchTracker::replaceListener(engine::Layer* layer) {
    removeListener(layer);
    engine::EventListenerTouchOneByOne* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(false);
    // Each lambda keeps the bare layer pointer, so the listener must not outlive the layer. The
    // calls are virtual and therefore reach a subclass's overrides.
    listener->onTouchBegan = [layer](engine::Touch* t, engine::Event* e) { return layer->onTouchBegan(t, e); };
    listener->onTouchMoved = [layer](engine::Touch* t, engine::Event* e) { layer->onTouchMoved(t, e); };
    listener->onTouchEnded = [layer](engine::Touch* t, engine::Event* e) { layer->onTouchEnded(t, e); };
    listener->onTouchCancelled = [layer](engine::Touch* t, engine::Event* e) { layer->onTouchCancelled(t, e); };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, layer);
}

void ScrollTouchTracker::removeListener(engine::Layer* layer) {
    engine::Director::getInstance()->getEventDispatcher()->removeEventListenersForTarget(layer);
}

void ScrollTouchTracker::setTouchSize(const engine::Size& size) {
    touchSize = size;
    hasTouchSize = true;
}

bool ScrollTouchTracker::outsideTouchSize(const engine::Node* node, const engine::Touch* touch) const {
    if (!hasTouchSize) return false;
    const engine::Vec2 local = node->convertTouchToNodeSpace(touch);
    // With a touch size of 200 by 100, a local point (200, 100) is still inside, (201, 50) is
    // outside, and (-30, 50) passes because there is no lower bound.
    return local.x > touchSize.width || local.y > touchSize.height;
}

bool ScrollTouchTracker::began(const engine::Node* node, const engine::Touch* touch,
                               const std::function<bool()>& base) {
    if (outsideTouchSize(node, touch)) return false;
    // State changes only after the widget accepts, so a refused touch leaves the flag and start
    // point as they were.
    if (!base()) return false;
    tracking = true;
    touchStartPoint = touch->getLocation();
    return true;
}

void ScrollTouchTracker::moved(const engine::Node* node, const engine::Touch* touch, const std::function<void()>& move,
                               const std::function<void()>& cancel) {
    if (!tracking) return;
    // This is the straight distance from the start, not the path travelled: from (100, 100), a
    // move to (106, 108) is exactly 10 and goes on, while (107, 108) is about 10.6 and cancels.
    if (touchStartPoint.distance(touch->getLocation()) > kGiveUpDistance || outsideTouchSize(node, touch)) {
        // Cleared before the callback, so the end of the same touch no longer reaches the widget
        // after its cancel.
        tracking = false;
        cancel();
        return;
    }
    move();
}

void ScrollTouchTracker::ended(const std::function<void()>& end) {
    if (!tracking) return;
    tracking = false;
    end();
}

void ScrollTouchTracker::cancelled(const std::function<void()>& cancel) {
    if (!tracking) return;
    tracking = false;
    cancel();
}

}  // namespace kzq
