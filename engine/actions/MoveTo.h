// Moves a node in a straight line to a position in its parent's space.
#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/math/Vec2.h"

namespace engine {

class MoveTo : public ActionInterval {
public:
    // Autoreleased; seconds, end position in points.
    static MoveTo* create(float duration, const Vec2& position);
    void startWithTarget(Node* target) override;
    void update(double progress) override;

protected:
    MoveTo(float duration, const Vec2& position) : ActionInterval(duration), end_(position) {}

    Vec2 start_;
    Vec2 end_;
};

}  // namespace engine
