// An action with a known length in seconds: everything but RepeatForever.
#pragma once

#include "engine/actions/Action.h"

namespace engine {

class FiniteTimeAction : public Action {
public:
    // Length in seconds of the game clock.
    double getDuration() const { return duration_; }

protected:
    explicit FiniteTimeAction(double duration) : duration_(duration > 0.0 ? duration : 0.0) {}

    double duration_;
};

}  // namespace engine
