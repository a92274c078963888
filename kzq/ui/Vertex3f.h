// A point or direction of three floats (the peel-off card's mesh).
#pragma once

#include <cmath>

namespace kzq {

struct Vertex3f {
    // Lengths below this normalise to (1, 0, 0).
    static constexpr float kMinLength = 1e-6f;

    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    Vertex3f operator+(const Vertex3f& o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vertex3f operator-(const Vertex3f& o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vertex3f operator*(float s) const { return {x * s, y * s, z * s}; }
    float dot(const Vertex3f& o) const { return x * o.x + y * o.y + z * o.z; }
    float length() const { return std::sqrt(x * x + y * y + z * z); }
    // Divides by the length; a length below kMinLength gives (1, 0, 0).
    void normalize() {
        const float l = length();
        if (l < kMinLength) {
            *this = {1.0f, 0.0f, 0.0f};
            return;
        }
        x /= l;
        y /= l;
        z /= l;
    }
};

}  // namespace kzq
