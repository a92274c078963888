// Changes a node's colour to another colour.
#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/Color3B.h"

namespace engine {

class TintTo : public ActionInterval {
public:
    // Autoreleased; seconds and the end colour channels.
    static TintTo* create(float duration, uint8_t red, uint8_t green, uint8_t blue);
    void startWithTarget(Node* target) override;
    void update(double progress) override;

private:
    TintTo(float duration, const Color3B& color) : ActionInterval(duration), end_(color) {}

    Color3B start_;
    Color3B end_;
};

}  // namespace engine
