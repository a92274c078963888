/*
 * Each update works out the position afresh from the start point taken in startWithTarget and the
 * three fixed points, so rounding does not build up over frames.
 */
#include "engine/actions/BezierTo.h"

#include "engine/nodes/Node.h"

namespace engine {
namespace {

// One coordinate of the curve; the four weights add up to 1. For 0, 0, 10, 10 at t = 0.5 it gives
// 3.75 + 1.25 = 5.
float cubic(float a, float b, float c, float d, double t) {
    const double u = 1.0 - t;
    return static_cast<float>(u * u * u * a + 3.0 * t * u * u * b + 3.0 * t * t * u * c + t * t * t * d);
}

}  // namespace

BezierTo* BezierTo::create(float duration, const Vec2& control1, const Vec2& control2, const Vec2& end) {
    auto* action = new BezierTo(duration, control1, control2, end);
    action->autorelease();
    return action;
}

void BezierTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

void BezierTo::update(double progress) {
    if (!target_) return;
    // Sets end_ itself, free of rounding.
    if (progress == 1.0) {
        target_->setPositionByAction(end_);
        return;
    }
    target_->setPositionByAction(Vec2(cubic(start_.x, control1_.x, control2_.x, end_.x, progress),
                                      cubic(start_.y, control1_.y, control2_.y, end_.y, progress)));
}

}  // namespace engine
