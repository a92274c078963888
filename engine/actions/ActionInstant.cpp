/*
 * The first update() after a start runs execute(), whatever the progress; done_ blocks repeats
 * until the next start.
 */
#include "engine/actions/ActionInstant.h"

namespace engine {

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    done_ = false;
}

void ActionInstant::step(float) { update(1.0); }

void ActionInstant::update(double) {
    if (done_ || !target_) return;
    done_ = true;
    execute();
}

}  // namespace engine
