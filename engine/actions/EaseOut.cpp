/*
 * Bends progress by a fractional power.
 */
#include "engine/actions/EaseOut.h"

#include <cmath>

namespace engine {

// The constructor keeps rate_ above 0, so the division is defined; rate 2 turns 0.25 into 0.5.
double EaseOut::ease(double t) const { return std::pow(t, 1.0 / rate_); }

}  // namespace engine
