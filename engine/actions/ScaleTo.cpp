/*
 * Reads both scales of the node at the start and blends each axis to its own end value. The
 * uniform form is the two-axis form with equal ends.
 */
#include "engine/actions/ScaleTo.h"

#include "engine/actions/Interpolation.h"
#include "engine/nodes/Node.h"

namespace engine {

ScaleTo* ScaleTo::create(float duration, float scale) { return create(duration, scale, scale); }

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    auto* action = new ScaleTo(duration, scaleX, scaleY);
    action->autorelease();
    return action;
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Kept per axis, so a node stretched unevenly still reaches a uniform scale on both axes at
    // the same time.
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

void ScaleTo::update(double progress) {
    if (!target_) return;
    // Going from 1 to -1 passes through 0, so a mirroring node is flat halfway.
    target_->setScaleX(Interpolation::lerp(startX_, endX_, progress));
    target_->setScaleY(Interpolation::lerp(startY_, endY_, progress));
}

}  // namespace engine
