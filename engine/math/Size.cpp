/*
 * Defines the zero size and a per-side comparison in which a difference equal to the tolerance
 * still passes.
 */
#include "engine/math/Size.h"

#include <cmath>

namespace engine {

const Size Size::ZERO(0.0f, 0.0f);

bool Size::fuzzyEquals(const Size& o, float tolerance) const {
    return std::fabs(width - o.width) <= tolerance && std::fabs(height - o.height) <= tolerance;
}

}  // namespace engine
