// Fades a node to full transparency (0) from its opacity at the start.
#pragma once

#include "engine/actions/FadeTo.h"

namespace engine {

class FadeOut : public FadeTo {
public:
    // Autoreleased; seconds.
    static FadeOut* create(float duration);

private:
    explicit FadeOut(float duration) : FadeTo(duration, 0) {}
};

}  // namespace engine
