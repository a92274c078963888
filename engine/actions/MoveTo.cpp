/*
 * Notes the node's position at the start and places the node on the line from there to the end
 * position.
 */
#include "engine/actions/MoveTo.h"

#include "engine/nodes/Node.h"

namespace engine {

MoveTo* MoveTo::create(float duration, const Vec2& position) {
    auto* action = new MoveTo(duration, position);
    action->autorelease();
    return action;
}

void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Taken at each start, so a repeated MoveTo begins its next round from wherever the node then
    // stands.
    start_ = target->getPosition();
}

void MoveTo::update(double progress) {
    if (target_) target_->setPositionByAction(start_.lerp(end_, static_cast<float>(progress)));
}

}  // namespace engine
