// Draws textured 3D triangle strips into an RGBA image, the way a GL pipeline
// would: positions through a matrix into clip space, perspective-correct
// texture coordinates (nearest texel), a depth test and back-face culling
// (counter-clockwise on screen is the front), blended by a BlendFunc.
//
// Rows are the GL framebuffer's: window y runs up from image row 0, so the
// image reads upside down and is shown flipped vertically. The viewport is the
// image's bottom-left viewportWidth x viewportHeight pixels.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/base/Color4B.h"
#include "engine/math/Mat4.h"
#include "engine/render/BlendFunc.h"

namespace engine {

class Image;

class MeshRasterizer {
public:
    // target must be sized already (kept by reference); the viewport is cut to it.
    MeshRasterizer(Image& target, int viewportWidth, int viewportHeight);

    void setDepthTest(bool on) { depthTest_ = on; }
    void setCullBackFaces(bool on) { cullBackFaces_ = on; }
    void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
    // Every depth back to the far plane.
    void clearDepth();

    // Draws count indices as a triangle strip (every other triangle's order
    // swapped, degenerate ones skipped). positions: 3 floats per vertex;
    // texCoords: 2 per vertex, (0, 0) the texture's top-left corner. Without a
    // texture (art not on disk) the triangles are filled with placeholder.
    // Triangles reaching behind the eye are skipped.
    void drawTriangleStrip(const Mat4& mvp, const float* positions, const float* texCoords, const uint16_t* indices,
                           size_t count, const Image* texture, const Color4B& placeholder);

private:
    struct ScreenVertex {
        float x, y, z;  // window pixels and depth 0 (near) .. 1 (far)
        float invW;     // 1 / clip w
        float uOverW, vOverW;
    };

    bool project(const Mat4& mvp, const float* position, const float* texCoord, ScreenVertex& out) const;
    void drawTriangle(const ScreenVertex& a, const ScreenVertex& b, const ScreenVertex& c, const Image* texture,
                      const Color4B& placeholder);
    void blendPixel(size_t index, const uint8_t (&rgba)[4]);

    Image& target_;
    int width_;
    int height_;
    std::vector<float> depth_;
    bool depthTest_ = false;
    bool cullBackFaces_ = false;
    BlendFunc blend_;
};

}  // namespace engine
