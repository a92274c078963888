/*
 * Turns progress into a sine wave around 1 that fades as a power of two.
 */
#include "engine/actions/EaseElasticOut.h"

#include <cmath>

namespace engine {

double EaseElasticOut::ease(double t) const {
    // With period 0.3 the wave would end near 1.0005, so both ends are pinned to exact values.
    if (t <= 0.0 || t >= 1.0) return t <= 0.0 ? 0.0 : 1.0;
    const double quarter = period_ / 4.0;
    return std::pow(2.0, -10.0 * t) * std::sin((t - quarter) * kTwoPi / period_) + 1.0;
}

}  // namespace engine
