// The base of every event: its type name, the dispatcher that delivered it and
// the signal that releases a thread which handed it over to the game thread.
#pragma once

#include <string>

#include "kzq/core/Signal.h"

namespace kzq {

class WEventDispatcher;

class WEvent {
public:
    // type is the event type name ("kEventType..."); target starts null.
    explicit WEvent(std::string type);
    virtual ~WEvent();
    // Dispatching keeps pointers to the event, never copies.
    WEvent(const WEvent&) = delete;
    WEvent& operator=(const WEvent&) = delete;

    // The event type name listeners are registered under.
    std::string type;
    // The dispatcher that delivered the event; null until a dispatcher that
    // has the type in its table delivers it.
    WEventDispatcher* target = nullptr;
    // Manual reset, never cleared: set once the game thread has delivered a
    // handed-over event, which releases the thread that posted it.
    Signal signal{false};

private:
    friend class WEventDispatcher;
    // Set by the first hand-over from another thread; a second hand-over of
    // the same object would not wait (the signal stays set) and is refused.
    bool handedOver_ = false;
};

}  // namespace kzq
