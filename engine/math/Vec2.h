// A point or a vector in points of the 480 x 320 design space (origin bottom left,
// y up). The point type of every position, anchor and touch location.
#pragma once

namespace engine {

class Vec2 {
public:
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2() = default;
    constexpr Vec2(float px, float py) : x(px), y(py) {}

    constexpr Vec2 operator+(const Vec2& o) const { return Vec2(x + o.x, y + o.y); }
    constexpr Vec2 operator-(const Vec2& o) const { return Vec2(x - o.x, y - o.y); }
    constexpr Vec2 operator-() const { return Vec2(-x, -y); }
    constexpr Vec2 operator*(float s) const { return Vec2(x * s, y * s); }
    // Divides both coordinates; a divisor of 0 gives infinities, as float division does.
    constexpr Vec2 operator/(float s) const { return Vec2(x / s, y / s); }
    Vec2& operator+=(const Vec2& o);
    Vec2& operator-=(const Vec2& o);
    Vec2& operator*=(float s);
    // Exact comparison of both coordinates.
    constexpr bool operator==(const Vec2& o) const { return x == o.x && y == o.y; }
    constexpr bool operator!=(const Vec2& o) const { return !(*this == o); }

    // Whether both coordinates differ by at most `tolerance`.
    bool fuzzyEquals(const Vec2& o, float tolerance) const;
    // Euclidean length.
    float length() const;
    // Euclidean distance to another point.
    float distance(const Vec2& o) const;
    float dot(const Vec2& o) const { return x * o.x + y * o.y; }
    // The point half way to another point.
    Vec2 midpoint(const Vec2& o) const { return Vec2((x + o.x) * 0.5f, (y + o.y) * 0.5f); }
    // Linear interpolation: this at t = 0, `to` at t = 1 (exactly `to` at 1).
    Vec2 lerp(const Vec2& to, float t) const;

    static const Vec2 ZERO;
    static const Vec2 ANCHOR_MIDDLE;       // (0.5, 0.5)
    static const Vec2 ANCHOR_BOTTOM_LEFT;  // (0, 0)
};

inline Vec2 operator*(float s, const Vec2& v) { return v * s; }

}  // namespace engine
