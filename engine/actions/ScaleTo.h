// Scales a node to a uniform scale or to separate x and y scales (negative scales
// mirror it).
#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

class ScaleTo : public ActionInterval {
public:
    // Autoreleased; seconds and the end scale of both axes.
    static ScaleTo* create(float duration, float scale);
    // Autoreleased; seconds and the end scales of x and y.
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
    void update(double progress) override;

private:
    ScaleTo(float duration, float sx, float sy) : ActionInterval(duration), endX_(sx), endY_(sy) {}

    float startX_ = 1.0f, startY_ = 1.0f;
    float endX_, endY_;
};

}  // namespace engine
