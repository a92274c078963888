// Turns a node by an angle in degrees (clockwise) from its angle at the start.
#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

class RotateBy : public ActionInterval {
public:
    // Autoreleased; seconds, degrees to turn.
    static RotateBy* create(float duration, float deltaDegrees);
    void startWithTarget(Node* target) override;
    void update(double progress) override;

private:
    RotateBy(float duration, float delta) : ActionInterval(duration), delta_(delta) {}

    float start_ = 0.0f;
    float delta_;
};

}  // namespace engine
