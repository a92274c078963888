// A 4 x 4 float matrix in column-major order (element [column * 4 + row]), as
// the GL matrix stacks keep them: projections and translations for 3D meshes.
#pragma once

namespace engine {

struct Mat4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static Mat4 identity() { return Mat4(); }
    // A perspective projection: vertical field of view in degrees, width over
    // height, and the near and far clipping distances (both above 0).
    static Mat4 perspective(float fovYDegrees, float aspect, float nearZ, float farZ);
    static Mat4 translation(float x, float y, float z);

    Mat4 operator*(const Mat4& other) const;
    // out = this x (x, y, z, w).
    void transform(float x, float y, float z, float w, float (&out)[4]) const;
};

}  // namespace engine
