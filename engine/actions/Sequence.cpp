/*
 * Plays a list of actions by mapping overall progress to seconds and comparing them with start
 * times worked out at construction. An index and a started flag mark the current action, and they
 * only move forward within a run. Each action is started, updated to 1 and stopped before the next
 * one starts, and one update may pass through several.
 */
#include "engine/actions/Sequence.h"

#include <algorithm>

#include "engine/base/FrameTime.h"

namespace engine {

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    std::vector<FiniteTimeAction*> kept;
    double duration = 0.0;
    for (FiniteTimeAction* action : actions) {
        // Skipped before the total is summed, so the constructor sees no null.
        if (!action) continue;
        kept.push_back(action);
        duration += action->getDuration();
    }
    auto* sequence = new Sequence(kept, duration);
    sequence->autorelease();
    return sequence;
}

Sequence::Sequence(const std::vector<FiniteTimeAction*>& actions, double duration)
    : ActionInterval(duration), actions_(actions) {
    double start = 0.0;
    for (FiniteTimeAction* action : actions_) {
        // Retained per entry and released per entry, so an action listed twice stays balanced.
        action->retain();
        // Lengths 0.5, 0 and 1 give starts 0, 0.5 and 0.5.
        starts_.push_back(start);
        start += action->getDuration();
    }
}

Sequence::~Sequence() {
    for (FiniteTimeAction* action : actions_) action->release();
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    current_ = 0;
    currentStarted_ = false;
}

void Sequence::stop() {
    // The current action is stopped only if it was started and still has a target, as it may have
    // been stopped already.
    if (currentStarted_ && current_ < actions_.size() && actions_[current_]->getTarget()) actions_[current_]->stop();
    currentStarted_ = false;
    ActionInterval::stop();
}

void Sequence::update(double progress) {
    const double elapsed = std::clamp(progress, 0.0, 1.0) * duration_;
    while (target_ && current_ < actions_.size()) {
        FiniteTimeAction* action = actions_[current_];
        const double start = starts_[current_];
        const double length = action->getDuration();
        if (!currentStarted_) {
            if (elapsed + kTimeEpsilon < start) return;
            currentStarted_ = true;
            // Started only when its turn comes, so it reads the state its predecessors left.
            action->startWithTarget(target_);
        }
        // With lengths 0.5, 0 and 1, progress 0.5 is 0.75 s: the first two finish and the third
        // gets 0.25. At progress 1 all remaining actions finish, whatever rounding did to the
        // sums.
        if (progress < 1.0 && elapsed + kTimeEpsilon < start + length) {
            action->update(length > 0.0 ? (elapsed - start) / length : 1.0);
            return;
        }
        action->update(1.0);
        if (!target_) return;  // the node was removed and its actions stopped
        action->stop();
        currentStarted_ = false;
        ++current_;
    }
}

}  // namespace engine
