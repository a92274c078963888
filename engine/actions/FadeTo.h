// Changes a node's opacity to a value from 0 (transparent) to 255 (opaque).
#pragma once

#include <cstdint>

#include "engine/actions/ActionInterval.h"

namespace engine {

class FadeTo : public ActionInterval {
public:
    // Autoreleased; seconds, end opacity.
    static FadeTo* create(float duration, uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(double progress) override;

protected:
    FadeTo(float duration, uint8_t opacity) : ActionInterval(duration), end_(opacity) {}

private:
    uint8_t start_ = 255;
    uint8_t end_;
};

}  // namespace engine
