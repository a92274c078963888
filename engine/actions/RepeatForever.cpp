/*
 * Drives the inner action from its own clock, as there is no overall duration to derive progress
 * from. Each step adds the frame time, closes the rounds that have ended and shows the rest as
 * progress in the current round. The inner action is retained until destruction.
 */
#include "engine/actions/RepeatForever.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/actions/FiniteTimeAction.h"
#include "engine/base/FrameTime.h"

namespace engine {

RepeatForever* RepeatForever::create(FiniteTimeAction* action) {
    if (!action) {
        log("error:RepeatForever::create, null action");
        return nullptr;
    }
    auto* repeat = new RepeatForever(action);
    repeat->autorelease();
    return repeat;
}

RepeatForever::RepeatForever(FiniteTimeAction* action) : inner_(action) { inner_->retain(); }

RepeatForever::~RepeatForever() { inner_->release(); }

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    roundElapsed_ = 0.0;
    inner_->startWithTarget(target);
}

void RepeatForever::stop() {
    if (inner_->getTarget()) inner_->stop();
    Action::stop();
}

void RepeatForever::step(float dt) {
    roundElapsed_ += dt;
    const double length = inner_->getDuration();
    // Handled apart, because subtracting a length of 0 would keep the loop below running for ever
    // and the last division would divide by it.
    if (length <= kTimeEpsilon) {
        inner_->update(1.0);
        if (!target_) return;
        inner_->stop();
        inner_->startWithTarget(target_);
        roundElapsed_ = 0.0;
        return;
    }
    // With length 0.5, 0.4 s elapsed and a frame of 0.7 s, two rounds end and 0.1 s carries over
    // as progress 0.2.
    while (target_ && roundElapsed_ + kTimeEpsilon >= length) {
        inner_->update(1.0);
        // The round's last update may have stopped this action, so the inner one must not be
        // started again.
        if (!target_) return;
        inner_->stop();
        // The tolerance can end a round slightly early, which would leave a negative remainder.
        roundElapsed_ = std::max(0.0, roundElapsed_ - length);
        inner_->startWithTarget(target_);
    }
    if (target_) inner_->update(roundElapsed_ / length);
}

void RepeatForever::update(double progress) {
    if (target_) inner_->update(progress);
}

}  // namespace engine
