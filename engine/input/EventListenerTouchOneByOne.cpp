/*
 * Builds autoreleased touch listeners and looks up the touches they hold claimed.
 */
#include "engine/input/EventListenerTouchOneByOne.h"

namespace engine {

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
    auto* listener = new EventListenerTouchOneByOne();
    listener->autorelease();
    return listener;
}

// Matches by pointer, so another Touch with the same id does not count.
bool EventListenerTouchOneByOne::hasClaimed(const Touch* touch) const {
    return std::find(claimed_.begin(), claimed_.end(), touch) != claimed_.end();
}

}  // namespace engine
