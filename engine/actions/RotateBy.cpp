/*
 * Reads the node's angle at the start and sets that angle plus a share of the turn on updates.
 */
#include "engine/actions/RotateBy.h"

#include "engine/nodes/Node.h"

namespace engine {

RotateBy* RotateBy::create(float duration, float deltaDegrees) {
    auto* action = new RotateBy(duration, deltaDegrees);
    action->autorelease();
    return action;
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
}

void RotateBy::update(double progress) {
    // The sum is not wrapped: 90 degrees from 350 ends at 440, which keeps the direction and full
    // turns.
    if (target_) target_->setRotation(static_cast<float>(start_ + static_cast<double>(delta_) * progress));
}

}  // namespace engine
