/*
 * Reads the node's opacity when the action starts, then blends from it to the end value on
 * updates.
 */
#include "engine/actions/FadeTo.h"

#include "engine/actions/Interpolation.h"
#include "engine/nodes/Node.h"

namespace engine {

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    auto* action = new FadeTo(duration, opacity);
    action->autorelease();
    return action;
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Read here and not in create, so a fade inside a sequence begins from what earlier actions
    // left.
    start_ = target->getOpacity();
}

void FadeTo::update(double progress) {
    if (target_) target_->setOpacity(Interpolation::lerpChannel(start_, end_, progress));
}

}  // namespace engine
