/*
 * Builds column-major 4 x 4 matrices and multiplies them with each other and with vectors.
 */
#include "engine/math/Mat4.h"

#include <cmath>

namespace engine {

Mat4 Mat4::perspective(float fovYDegrees, float aspect, float nearZ, float farZ) {
    // Degrees times pi / 360 is half the angle in radians: 90 degrees gives tan(45) and f = 1.
    const float f = 1.0f / std::tan(fovYDegrees * 3.14159265358979f / 360.0f);
    Mat4 p;
    // Clears the default identity; a 1 left in m[15] would add to w.
    for (float& v : p.m) v = 0.0f;
    p.m[0] = f / aspect;
    p.m[5] = f;
    p.m[10] = (farZ + nearZ) / (nearZ - farZ);
    // Makes w = -z, so the view looks down negative z. With near 1 and far 3, z = -1 ends at depth
    // -1 and z = -3 at 1 after the division by w.
    p.m[11] = -1.0f;
    p.m[14] = 2.0f * farZ * nearZ / (nearZ - farZ);
    return p;
}

Mat4 Mat4::translation(float x, float y, float z) {
    Mat4 t;
    t.m[12] = x;
    t.m[13] = y;
    t.m[14] = z;
    return t;
}

// The right-hand matrix acts first on a vector.
Mat4 Mat4::operator*(const Mat4& other) const {
    Mat4 out;
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) sum += m[k * 4 + row] * other.m[column * 4 + k];
            out.m[column * 4 + row] = sum;
        }
    }
    return out;
}

// Leaves the division by w to the caller.
void Mat4::transform(float x, float y, float z, float w, float (&out)[4]) const {
    for (int row = 0; row < 4; ++row) out[row] = m[row] * x + m[4 + row] * y + m[8 + row] * z + m[12 + row] * w;
}

}  // namespace engine
