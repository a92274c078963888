/*
 * Shifts a node's colour by signed amounts from the colour it has when the action starts. Each
 * update blends from start_, not from the node's current colour, so rounding does not add up.
 */
#include "engine/actions/TintBy.h"

#include "engine/actions/Interpolation.h"
#include "engine/nodes/Node.h"

namespace engine {

TintBy* TintBy::create(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue) {
    auto* action = new TintBy(duration, deltaRed, deltaGreen, deltaBlue);
    action->autorelease();
    return action;
}

void TintBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getColor();
}

void TintBy::update(double progress) {
    if (!target_) return;
    // The sums are ints and may leave 0 to 255: 200 + 100 gives 300.
    target_->setColor(Color3B(Interpolation::lerpChannel(start_.r, start_.r + dr_, progress),
                              Interpolation::lerpChannel(start_.g, start_.g + dg_, progress),
                              Interpolation::lerpChannel(start_.b, start_.b + db_, progress)));
}

}  // namespace engine
