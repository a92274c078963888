/*
 * Turns frame times into progress for update().
 */
#include "engine/actions/ActionInterval.h"

#include "engine/base/FrameTime.h"

namespace engine {

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    elapsed_ = 0.0;
}

void ActionInterval::step(float dt) {
    elapsed_ += dt;
    // The same test as isDone(). A duration of 0 passes it on the first step, before the division.
    const bool finished = elapsed_ + kTimeEpsilon >= duration_;
    update(finished ? 1.0 : elapsed_ / duration_);
}

bool ActionInterval::isDone() const { return elapsed_ + kTimeEpsilon >= duration_; }

}  // namespace engine
