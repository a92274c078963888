/*
 * Blends floats and colour channels in double precision, returning the end value itself at
 * progress 1.
 */
#include "engine/actions/Interpolation.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Interpolation::lerp(float from, float to, double progress) {
    // Rounding in from + (to - from) can miss `to` slightly.
    if (progress == 1.0) return to;
    return static_cast<float>(from + (static_cast<double>(to) - from) * progress);
}

uint8_t Interpolation::lerpChannel(int from, int to, double progress) {
    const double value = progress == 1.0 ? to : from + (to - from) * progress;
    // Eased progress may pass 1: 0 to 255 at 1.1 rounds to 281, which the cast would wrap to 25
    // without the clamp.
    return static_cast<uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}

}  // namespace engine
