// Fades a node to full opacity (255) from its opacity at the start.
#pragma once

#include "engine/actions/FadeTo.h"

namespace engine {

class FadeIn : public FadeTo {
public:
    // Autoreleased; seconds.
    static FadeIn* create(float duration);

private:
    explicit FadeIn(float duration) : FadeTo(duration, 255) {}
};

}  // namespace engine
