// A touch event: which phase of one touch is being delivered.
#pragma once

#include "engine/input/Event.h"

namespace engine {

class EventTouch : public Event {
public:
    enum class Phase { Began, Moved, Ended, Cancelled };

    explicit EventTouch(Phase phase) : Event(Type::Touch), phase_(phase) {}
    Phase getPhase() const { return phase_; }

private:
    Phase phase_;
};

}  // namespace engine
