// Waits: changes nothing for its duration (the pauses of sequences).
#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

class DelayTime : public ActionInterval {
public:
    // Autoreleased; seconds.
    static DelayTime* create(float duration);
    void update(double) override {}

private:
    explicit DelayTime(float duration) : ActionInterval(duration) {}
};

}  // namespace engine
