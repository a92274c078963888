// Value blending for the actions: exact end values at progress 1, clamped colour
// channels.
#pragma once

#include <cstdint>

namespace engine {

class Interpolation {
public:
    // from at 0, to at 1 (exactly `to`), beyond the two for progress outside [0, 1].
    static float lerp(float from, float to, double progress);
    // A 0-255 channel blended and rounded; results outside 0-255 are clamped.
    static uint8_t lerpChannel(int from, int to, double progress);
};

}  // namespace engine
