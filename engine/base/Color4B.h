// A colour with alpha, four 0-255 channels: colour layers, dim colours.
#pragma once

#include <cstdint>

#include "engine/base/Color3B.h"

namespace engine {

class Color4B {
public:
    uint8_t r = 255, g = 255, b = 255, a = 255;

    constexpr Color4B() = default;
    constexpr Color4B(uint8_t pr, uint8_t pg, uint8_t pb, uint8_t pa) : r(pr), g(pg), b(pb), a(pa) {}
    constexpr Color4B(const Color3B& c, uint8_t pa) : r(c.r), g(c.g), b(c.b), a(pa) {}
    // Each float channel (0..1, clamped) scaled to 0..255 and rounded.
    explicit Color4B(const Color4F& c);

    constexpr bool operator==(const Color4B& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    constexpr bool operator!=(const Color4B& o) const { return !(*this == o); }

    static const Color4B WHITE;
    static const Color4B BLACK;
};

}  // namespace engine
