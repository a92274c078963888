// Moves a node by an offset from where it stands when the action starts.
#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/math/Vec2.h"

namespace engine {

class MoveBy : public ActionInterval {
public:
    // Autoreleased; seconds, offset in points.
    static MoveBy* create(float duration, const Vec2& delta);
    void startWithTarget(Node* target) override;
    void update(double progress) override;

private:
    MoveBy(float duration, const Vec2& delta) : ActionInterval(duration), delta_(delta) {}

    Vec2 start_;
    Vec2 delta_;
};

}  // namespace engine
