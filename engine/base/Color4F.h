// A colour with alpha, four float channels from 0 to 1: drawing colours.
#pragma once

#include "engine/base/Color3B.h"
#include "engine/base/Color4B.h"

namespace engine {

class Color4F {
public:
    float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;

    constexpr Color4F() = default;
    constexpr Color4F(float pr, float pg, float pb, float pa) : r(pr), g(pg), b(pb), a(pa) {}
    // Each channel divided by 255.
    explicit Color4F(const Color4B& c);
    Color4F(const Color3B& c, float alpha);

    bool operator==(const Color4F& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    bool operator!=(const Color4F& o) const { return !(*this == o); }

    static const Color4F WHITE;
    static const Color4F BLACK;
};

}  // namespace engine
