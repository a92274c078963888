/*
 * Joins two mirrored power-of-two curves, which meet at 0.5 halfway through.
 */
#include "engine/actions/EaseExponentialInOut.h"

#include <cmath>

namespace engine {

double EaseExponentialInOut::ease(double t) const {
    // The raw curve gives 0.5 * 2^-10 (about 0.0005) at t=0, so both ends are pinned.
    if (t <= 0.0 || t >= 1.0) return t <= 0.0 ? 0.0 : 1.0;
    const double u = 2.0 * t - 1.0;
    return t < 0.5 ? 0.5 * std::pow(2.0, 10.0 * u) : 0.5 * (2.0 - std::pow(2.0, -10.0 * u));
}

}  // namespace engine
