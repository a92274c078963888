/*
 * Lets the remaining distance shrink as a power of two.
 */
#include "engine/actions/EaseExponentialOut.h"

#include <cmath>

namespace engine {

// At t=1 the power still leaves 2^-10, so 1 is returned outright.
double EaseExponentialOut::ease(double t) const { return t >= 1.0 ? 1.0 : 1.0 - std::pow(2.0, -10.0 * t); }

}  // namespace engine
