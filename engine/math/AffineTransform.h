// A 2D affine transform: x' = a x + c y + tx, y' = b x + d y + ty. Node-to-parent
// and node-to-world transforms are of this type.
#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"

namespace engine {

class AffineTransform {
public:
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f;
    float tx = 0.0f, ty = 0.0f;

    constexpr AffineTransform() = default;
    constexpr AffineTransform(float pa, float pb, float pc, float pd, float ptx, float pty)
        : a(pa), b(pb), c(pc), d(pd), tx(ptx), ty(pty) {}

    static const AffineTransform IDENTITY;

    static AffineTransform translation(float x, float y);
    static AffineTransform scaling(float sx, float sy);
    // Rotation by an angle in radians, counter-clockwise in y-up space.
    static AffineTransform rotation(float radians);

    // The transform that applies `first`, then this: this * first.
    AffineTransform concat(const AffineTransform& first) const;
    // The inverse; a singular transform (zero scale) gives the identity.
    AffineTransform inverse() const;
    Vec2 apply(const Vec2& p) const;
    // The axis-aligned box around the transformed rectangle.
    Rect apply(const Rect& r) const;
    bool operator==(const AffineTransform& o) const;
};

}  // namespace engine
