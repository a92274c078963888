/*
 * Plays one inner action several times by mapping overall progress to a round and a position
 * within it. The inner action is retained for the whole life of the Repeat and is started and
 * stopped once per round. One update may finish several rounds.
 */
#include "engine/actions/Repeat.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/base/FrameTime.h"

namespace engine {

Repeat* Repeat::create(FiniteTimeAction* action, unsigned int times) {
    // Must come before construction, since the constructor reads the action's duration.
    if (!action) {
        log("error:Repeat::create, null action, times=%u", times);
        return nullptr;
    }
    auto* repeat = new Repeat(action, times);
    repeat->autorelease();
    return repeat;
}

Repeat::Repeat(FiniteTimeAction* action, unsigned int times)
    : ActionInterval(action->getDuration() * times), inner_(action), times_(times) {
    inner_->retain();
}

Repeat::~Repeat() { inner_->release(); }

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    done_ = 0;
    if (times_ > 0) inner_->startWithTarget(target);
}

void Repeat::stop() {
    // After the last round the inner action has already been stopped, so it is stopped here only
    // while rounds remain.
    if (done_ < times_ && inner_->getTarget()) inner_->stop();
    ActionInterval::stop();
}

void Repeat::update(double progress) {
    // Clamped, so eased progress outside 0 to 1 does not overshoot within a round.
    const double elapsed = std::clamp(progress, 0.0, 1.0) * duration_;
    const double length = inner_->getDuration();
    while (target_ && done_ < times_) {
        const double roundStart = done_ * length;
        // With length 0.5 and 4 rounds, progress 0.6 is 1.2 s: two rounds finish and the third
        // gets 0.4. Progress 1 finishes all remaining rounds whatever the rounding.
        if (progress < 1.0 && elapsed + kTimeEpsilon < roundStart + length) {
            inner_->update(length > 0.0 ? (elapsed - roundStart) / length : 1.0);
            return;
        }
        inner_->update(1.0);
        // The inner update may have removed the node and stopped this action; going on would
        // restart it on no target.
        if (!target_) return;
        inner_->stop();
        ++done_;
        if (done_ < times_) inner_->startWithTarget(target_);
    }
}

}  // namespace engine
