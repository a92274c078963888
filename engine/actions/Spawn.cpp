/*
 * Runs several actions on one target side by side, turning the spawn's progress into elapsed
 * seconds and then into each child's own progress. Children are retained from construction to
 * destruction. finished_ has one flag per child, so a child that reaches its end is stopped once
 * and skipped until the next start.
 */
#include "engine/actions/Spawn.h"

#include <algorithm>

#include "engine/base/FrameTime.h"

namespace engine {

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
    std::vector<FiniteTimeAction*> kept;
    double duration = 0.0;
    for (FiniteTimeAction* action : actions) {
        if (!action) continue;
        kept.push_back(action);
        duration = std::max(duration, action->getDuration());
    }
    auto* spawn = new Spawn(kept, duration);
    spawn->autorelease();
    return spawn;
}

Spawn::Spawn(const std::vector<FiniteTimeAction*>& actions, double duration)
    : ActionInterval(duration), actions_(actions), finished_(actions.size(), false) {
    for (FiniteTimeAction* action : actions_) action->retain();
}

Spawn::~Spawn() {
    for (FiniteTimeAction* action : actions_) action->release();
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    for (size_t i = 0; i < actions_.size() && target_; ++i) {
        finished_[i] = false;
        actions_[i]->startWithTarget(target);
    }
}

void Spawn::stop() {
    for (size_t i = 0; i < actions_.size(); ++i) {
        if (!finished_[i] && actions_[i]->getTarget()) actions_[i]->stop();
    }
    ActionInterval::stop();
}

void Spawn::update(double progress) {
    const double elapsed = std::clamp(progress, 0.0, 1.0) * duration_;
    for (size_t i = 0; i < actions_.size() && target_; ++i) {
        if (finished_[i]) continue;
        FiniteTimeAction* action = actions_[i];
        const double length = action->getDuration();
        // With children of 1 and 2 seconds, progress 0.25 is 0.5 seconds, so they get 0.5 and
        // 0.25. A child of length 0 always fails this test, which keeps it away from the division.
        if (progress < 1.0 && elapsed + kTimeEpsilon < length) {
            action->update(elapsed / length);
            continue;
        }
        action->update(1.0);
        if (!target_) return;
        finished_[i] = true;
        action->stop();
    }
}

}  // namespace engine
