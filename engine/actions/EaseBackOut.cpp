/*
 * Bends linear progress into a cubic that rises past 1 before settling on it.
 */
#include "engine/actions/EaseBackOut.h"

namespace engine {

double EaseBackOut::ease(double t) const {
    const double u = t - 1.0;
    // At t=0, u is -1 and the result 0; at t=1, u is 0 and the result exactly 1.
    return u * u * ((kOvershoot + 1.0) * u + kOvershoot) + 1.0;
}

}  // namespace engine
