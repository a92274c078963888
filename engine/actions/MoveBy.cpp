/*
 * Notes the node's position at the start and places the node at that point plus a share of the
 * offset.
 */
#include "engine/actions/MoveBy.h"

#include "engine/nodes/Node.h"

namespace engine {

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
    auto* action = new MoveBy(duration, delta);
    action->autorelease();
    return action;
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

void MoveBy::update(double progress) {
    // Computed afresh from start_ and not added up frame by frame, so rounding errors do not build
    // up.
    if (target_) target_->setPositionByAction(start_ + delta_ * static_cast<float>(progress));
}

}  // namespace engine
