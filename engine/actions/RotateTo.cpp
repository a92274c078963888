/*
 * Reads the node's angle at the start and blends from it to the end angle on updates.
 */
#include "engine/actions/RotateTo.h"

#include "engine/actions/Interpolation.h"
#include "engine/nodes/Node.h"

namespace engine {

RotateTo* RotateTo::create(float duration, float degrees) {
    auto* action = new RotateTo(duration, degrees);
    action->autorelease();
    return action;
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
}

void RotateTo::update(double progress) {
    // A plain blend of numbers: from 350 to 10 the node turns back through 340 degrees, not on
    // through 20.
    if (target_) target_->setRotation(Interpolation::lerp(start_, end_, progress));
}

}  // namespace engine
