/*
 * Keeps the time itself and drives the inner action through update() alone, never through its
 * step().
 */
#include "engine/actions/ActionEase.h"

#include "engine/Log.h"

namespace engine {

ActionEase::ActionEase(ActionInterval* inner) : ActionInterval(inner->getDuration()), inner_(inner) {
    inner_->retain();
}

ActionEase::~ActionEase() { inner_->release(); }

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void ActionEase::stop() {
    if (inner_->getTarget()) inner_->stop();
    ActionInterval::stop();
}

void ActionEase::logNullInner(const char* who) { log("error:%s::create, null inner action", who); }

void ActionEase::update(double progress) {
    // The end bypasses the curve, so rounding in ease() cannot keep the inner action from its
    // exact end value.
    if (target_) inner_->update(progress == 1.0 ? 1.0 : ease(progress));
}

}  // namespace engine
