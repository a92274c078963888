// An axis-aligned rectangle: origin (bottom-left corner) and size, in points.
// Bounding boxes, hit areas and viewports use it.
#pragma once

#include "engine/math/Size.h"
#include "engine/math/Vec2.h"

namespace engine {

class Rect {
public:
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr Rect(const Vec2& o, const Size& s) : origin(o), size(s) {}

    float getMinX() const { return origin.x; }
    float getMidX() const { return origin.x + size.width * 0.5f; }
    float getMaxX() const { return origin.x + size.width; }
    float getMinY() const { return origin.y; }
    float getMidY() const { return origin.y + size.height * 0.5f; }
    float getMaxY() const { return origin.y + size.height; }

    // Whether the point lies inside or on the border.
    bool containsPoint(const Vec2& p) const;
    // Whether the two rectangles overlap or touch.
    bool intersectsRect(const Rect& o) const;
    // The smallest rectangle holding both.
    Rect unionWithRect(const Rect& o) const;
    bool operator==(const Rect& o) const { return origin == o.origin && size == o.size; }
    bool operator!=(const Rect& o) const { return !(*this == o); }

    static const Rect ZERO;
};

}  // namespace engine
