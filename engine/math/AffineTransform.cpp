/*
 * Builds, combines and inverts 2D affine transforms and applies them to points and boxes. Each
 * operation returns a new value, so chains such as parent.concat(child) leave their operands
 * unchanged.
 */
#include "engine/math/AffineTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

const AffineTransform AffineTransform::IDENTITY;

AffineTransform AffineTransform::translation(float x, float y) { return AffineTransform(1, 0, 0, 1, x, y); }

AffineTransform AffineTransform::scaling(float sx, float sy) { return AffineTransform(sx, 0, 0, sy, 0, 0); }

AffineTransform AffineTransform::rotation(float radians) {
    const float s = std::sin(radians);
    const float co = std::cos(radians);
    return AffineTransform(co, s, -s, co, 0, 0);
}

// The argument acts first: translation(10, 0).concat(scaling(2, 2)) takes (1, 1) to (2, 2), then
// to (12, 2). Swapping the operands would scale the offset too.
AffineTransform AffineTransform::concat(const AffineTransform& f) const {
    return AffineTransform(a * f.a + c * f.b, b * f.a + d * f.b, a * f.c + c * f.d, b * f.c + d * f.d,
                           a * f.tx + c * f.ty + tx, b * f.tx + d * f.ty + ty);
}

AffineTransform AffineTransform::inverse() const {
    const float det = a * d - b * c;
    // Only an exact zero is caught here; it avoids dividing by zero below.
    if (det == 0.0f) return IDENTITY;
    const float inv = 1.0f / det;
    // The offset is undone through the inverted linear part: scale 2 with tx 10 gives scale 0.5
    // with tx -5, so 12 returns to 1.
    return AffineTransform(d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv);
}

Vec2 AffineTransform::apply(const Vec2& p) const { return Vec2(a * p.x + c * p.y + tx, b * p.x + d * p.y + ty); }

Rect AffineTransform::apply(const Rect& r) const {
    // All four corners are needed, since a rotation can make any of them the extreme one.
    const Vec2 corners[4] = {apply(Vec2(r.getMinX(), r.getMinY())), apply(Vec2(r.getMaxX(), r.getMinY())),
                             apply(Vec2(r.getMinX(), r.getMaxY())), apply(Vec2(r.getMaxX(), r.getMaxY()))};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& p : corners) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

bool AffineTransform::operator==(const AffineTransform& o) const {
    return a == o.a && b == o.b && c == o.c && d == o.d && tx == o.tx && ty == o.ty;
}

}  // namespace engine
