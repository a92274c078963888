// A listener that gets touches one at a time. Returning true from onTouchBegan
// claims the touch: its moves, end or cancel then come to this listener. When it
// swallows, a touch it claims goes to no listener after it.
#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/input/EventListener.h"

namespace engine {

class Event;
class Touch;

class EventListenerTouchOneByOne : public EventListener {
public:
    // Autoreleased, not swallowing.
    static EventListenerTouchOneByOne* create();

    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

    void setSwallowTouches(bool swallow) { swallow_ = swallow; }
    bool isSwallowTouches() const { return swallow_; }
    // Whether the listener has claimed the touch and it has not ended.
    bool hasClaimed(const Touch* touch) const;

private:
    friend class EventDispatcher;
    EventListenerTouchOneByOne() : EventListener(Type::TouchOneByOne) {}

    bool swallow_ = false;
    std::vector<const Touch*> claimed_;
};

}  // namespace engine
