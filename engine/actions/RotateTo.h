// Turns a node from its current angle straight to an angle in degrees (clockwise),
// without wrapping to the shorter way round.
#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

class RotateTo : public ActionInterval {
public:
    // Autoreleased; seconds, end angle in degrees.
    static RotateTo* create(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(double progress) override;

private:
    RotateTo(float duration, float degrees) : ActionInterval(duration), end_(degrees) {}

    float start_ = 0.0f;
    float end_;
};

}  // namespace engine
