// Moves a node along a cubic Bezier path from where it stands through two control
// points to an end position, all in the parent's space.
#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/math/Vec2.h"

namespace engine {

class BezierTo : public ActionInterval {
public:
    // Autoreleased; seconds, the two control points and the end point in points.
    static BezierTo* create(float duration, const Vec2& control1, const Vec2& control2, const Vec2& end);
    void startWithTarget(Node* target) override;
    void update(double progress) override;

private:
    BezierTo(float duration, const Vec2& c1, const Vec2& c2, const Vec2& end)
        : ActionInterval(duration), control1_(c1), control2_(c2), end_(end) {}

    Vec2 start_;
    Vec2 control1_, control2_, end_;
};

}  // namespace engine
