// An opaque colour of three 0-255 channels: node colours, tints.
#pragma once

#include <cstdint>

namespace engine {

class Color4B;
class Color4F;

class Color3B {
public:
    uint8_t r = 255, g = 255, b = 255;

    constexpr Color3B() = default;
    constexpr Color3B(uint8_t pr, uint8_t pg, uint8_t pb) : r(pr), g(pg), b(pb) {}
    // The colour channels of a colour with alpha (the alpha is dropped).
    explicit Color3B(const Color4B& c);

    constexpr bool operator==(const Color3B& o) const { return r == o.r && g == o.g && b == o.b; }
    constexpr bool operator!=(const Color3B& o) const { return !(*this == o); }

    static const Color3B WHITE;
    static const Color3B BLACK;
};

}  // namespace engine
