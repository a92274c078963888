/*
 * Blends a node's colour from the one it has at the start to a fixed end colour. startWithTarget()
 * has to run before update(), because it captures start_, the colour that each update blends from.
 */
#include "engine/actions/TintTo.h"

#include "engine/actions/Interpolation.h"
#include "engine/nodes/Node.h"

namespace engine {

TintTo* TintTo::create(float duration, uint8_t red, uint8_t green, uint8_t blue) {
    auto* action = new TintTo(duration, Color3B(red, green, blue));
    action->autorelease();
    return action;
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getColor();
}

void TintTo::update(double progress) {
    if (!target_) return;
    target_->setColor(Color3B(Interpolation::lerpChannel(start_.r, end_.r, progress),
                              Interpolation::lerpChannel(start_.g, end_.g, progress),
                              Interpolation::lerpChannel(start_.b, end_.b, progress)));
}

}  // namespace engine
