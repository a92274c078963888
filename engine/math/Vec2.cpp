/*
 * Holds the shared point constants and the Vec2 operations that are not inline: in-place
 * arithmetic, tolerant comparison, lengths and interpolation.
 */
#include "engine/math/Vec2.h"

#include <cmath>

namespace engine {

const Vec2 Vec2::ZERO(0.0f, 0.0f);
const Vec2 Vec2::ANCHOR_MIDDLE(0.5f, 0.5f);
const Vec2 Vec2::ANCHOR_BOTTOM_LEFT(0.0f, 0.0f);

Vec2& Vec2::operator+=(const Vec2& o) {
    x += o.x;
    y += o.y;
    return *this;
}

Vec2& Vec2::operator-=(const Vec2& o) {
    x -= o.x;
    y -= o.y;
    return *this;
}

Vec2& Vec2::operator*=(float s) {
    x *= s;
    y *= s;
    return *this;
}

// Tests each axis on its own, so the accepted area is a square, not a circle.
bool Vec2::fuzzyEquals(const Vec2& o, float tolerance) const {
    return std::fabs(x - o.x) <= tolerance && std::fabs(y - o.y) <= tolerance;
}

float Vec2::length() const { return std::sqrt(x * x + y * y); }

float Vec2::distance(const Vec2& o) const { return (*this - o).length(); }

Vec2 Vec2::lerp(const Vec2& to, float t) const {
    // Rounding in x + (to.x - x) can miss the target slightly, so the end point is returned as is.
    // Other values of t are not clamped: t = 2 from (0, 0) to (10, 0) gives (20, 0).
    if (t == 1.0f) return to;
    return Vec2(x + (to.x - x) * t, y + (to.y - y) * t);
}

}  // namespace engine
