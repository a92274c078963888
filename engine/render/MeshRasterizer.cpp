/*
 * Draws textured triangle strips into an Image on the CPU, with its own depth buffer. Each strip
 * triangle is projected to pixel coordinates, culled by its signed area, and scanned over its
 * bounding box; pixels inside it pass the depth test, take a texel or the placeholder colour, and
 * are blended into the target. Depth lasts across draw calls, so clearDepth must come before an
 * unrelated picture is drawn.
 */
#include "engine/render/MeshRasterizer.h"

#include <algorithm>
#include <cmath>

#include "engine/Image.h"

namespace engine {
namespace {

// Clip w at or below this lies at or behind the eye.
constexpr float kMinClipW = 1e-5f;

float factor(BlendFunc::Factor f, float srcAlpha) {
    switch (f) {
        case BlendFunc::ZERO: return 0.0f;
        case BlendFunc::ONE: return 1.0f;
        case BlendFunc::SRC_ALPHA: return srcAlpha;
        case BlendFunc::ONE_MINUS_SRC_ALPHA: return 1.0f - srcAlpha;
    }
    return 0.0f;
}

// Twice the signed area of a, b, p: (0,0), (4,0), (0,4) gives 16, and swapping two of the points
// gives -16. The sign tells which side of the line a-b the point lies on.
float edge(const float ax, const float ay, const float bx, const float by, const float px, const float py) {
    return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
}

}  // namespace

// The viewport is cut to the image, so a pixel inside it is also inside the target. Depth starts
// at 1, the far end; a negative size becomes 0 and draws nothing.
MeshRasterizer::MeshRasterizer(Image& target, int viewportWidth, int viewportHeight)
    : target_(target),
      width_(std::max(0, std::min(viewportWidth, target.getWidth()))),
      height_(std::max(0, std::min(viewportHeight, target.getHeight()))),
      depth_(static_cast<size_t>(width_) * static_cast<size_t>(height_), 1.0f) {}

void MeshRasterizer::clearDepth() { std::fill(depth_.begin(), depth_.end(), 1.0f); }

bool MeshRasterizer::project(const Mat4& mvp, const float* position, const float* texCoord, ScreenVertex& out) const {
    float clip[4];
    mvp.transform(position[0], position[1], position[2], 1.0f, clip);
    // Dividing by such a w would blow up or mirror the point. The caller drops the whole triangle
    // when one corner fails; it is not clipped.
    if (clip[3] <= kMinClipW) return false;
    const float invW = 1.0f / clip[3];
    // Maps -1..1 to the viewport: x = 0.5 after the divide, at width 200, gives 150. Clip y of -1
    // goes to row 0.
    out.x = (clip[0] * invW + 1.0f) * 0.5f * static_cast<float>(width_);
    out.y = (clip[1] * invW + 1.0f) * 0.5f * static_cast<float>(height_);
    out.z = (clip[2] * invW + 1.0f) * 0.5f;
    out.invW = invW;
    // Texture coordinates are not linear on screen under perspective, but u/w, v/w and 1/w are, so
    // these are what drawTriangle interpolates.
    out.uOverW = texCoord[0] * invW;
    out.vOverW = texCoord[1] * invW;
    return true;
}

void MeshRasterizer::drawTriangleStrip(const Mat4& mvp, const float* positions, const float* texCoords,
                                       const uint16_t* indices, size_t count, const Image* texture,
                                       const Color4B& placeholder) {
    if (width_ == 0 || height_ == 0) return;
    // Written as i + 2 < count because count - 2 would wrap around for a count below 2.
    for (size_t i = 0; i + 2 < count; ++i) {
        uint16_t ia = indices[i];
        uint16_t ib = indices[i + 1];
        const uint16_t ic = indices[i + 2];
        // Repeated indices join separate strips and cover no area. They still advance i, so the
        // winding parity of later triangles is kept.
        if (ia == ib || ib == ic || ia == ic) continue;
        if (i % 2 == 1) std::swap(ia, ib);  // a strip's odd triangles keep the winding of the even ones
        ScreenVertex a{}, b{}, c{};
        if (!project(mvp, positions + 3 * ia, texCoords + 2 * ia, a) ||
            !project(mvp, positions + 3 * ib, texCoords + 2 * ib, b) ||
            !project(mvp, positions + 3 * ic, texCoords + 2 * ic, c)) {
            continue;
        }
        drawTriangle(a, b, c, texture, placeholder);
    }
}

void MeshRasterizer::drawTriangle(const ScreenVertex& a, const ScreenVertex& b, const ScreenVertex& c,
                                  const Image* texture, const Color4B& placeholder) {
    const float area = edge(a.x, a.y, b.x, b.y, c.x, c.y);
    if (area == 0.0f) return;
    if (cullBackFaces_ && area < 0.0f) return;  // clockwise on screen: the back
    const int x0 = std::max(0, static_cast<int>(std::floor(std::min({a.x, b.x, c.x}))));
    const int x1 = std::min(width_ - 1, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}))));
    const int y0 = std::max(0, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))));
    const int y1 = std::min(height_ - 1, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))));
    const int imageWidth = target_.getWidth();
    for (int y = y0; y <= y1; ++y) {
        const float py = static_cast<float>(y) + 0.5f;
        for (int x = x0; x <= x1; ++x) {
            const float px = static_cast<float>(x) + 0.5f;
            // Dividing by the signed area makes the weights positive inside for either winding, so
            // back faces fill too when culling is off. The three add up to 1.
            float wa = edge(b.x, b.y, c.x, c.y, px, py) / area;
            float wb = edge(c.x, c.y, a.x, a.y, px, py) / area;
            float wc = edge(a.x, a.y, b.x, b.y, px, py) / area;
            if (wa < 0.0f || wb < 0.0f || wc < 0.0f) continue;
            const float z = wa * a.z + wb * b.z + wc * c.z;
            // Depth rows are viewport-wide while the target's rows are image-wide, hence the
            // separate index for blendPixel below.
            const size_t depthIndex = static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x);
            if (depthTest_ && !(z < depth_[depthIndex])) continue;
            uint8_t rgba[4] = {placeholder.r, placeholder.g, placeholder.b, placeholder.a};
            if (texture != nullptr && !texture->isEmpty()) {
                const float invW = wa * a.invW + wb * b.invW + wc * c.invW;
                const float u = (wa * a.uOverW + wb * b.uOverW + wc * c.uOverW) / invW;
                const float v = (wa * a.vOverW + wb * b.vOverW + wc * c.vOverW) / invW;
                const int tw = texture->getWidth();
                const int th = texture->getHeight();
                // Nearest texel, clamped to the border: u = 1.0 on a width of 64 gives 64, which
                // becomes 63.
                const int tx = std::clamp(static_cast<int>(std::floor(u * static_cast<float>(tw))), 0, tw - 1);
                const int ty = std::clamp(static_cast<int>(std::floor(v * static_cast<float>(th))), 0, th - 1);
                const uint8_t* texel = &texture->getData()[(static_cast<size_t>(ty) * tw + tx) * 4];
                for (int k = 0; k < 4; ++k) rgba[k] = texel[k];
            }
            // Depth is written whatever the alpha, so a see-through pixel still hides what is
            // drawn behind it later.
            if (depthTest_) depth_[depthIndex] = z;
            blendPixel((static_cast<size_t>(y) * static_cast<size_t>(imageWidth) + static_cast<size_t>(x)) * 4, rgba);
        }
    }
}

void MeshRasterizer::blendPixel(size_t index, const uint8_t (&rgba)[4]) {
    uint8_t* pixel = &target_.getData()[index];
    const float srcAlpha = static_cast<float>(rgba[3]) / 255.0f;
    const float fs = factor(blend_.src, srcAlpha);
    const float fd = factor(blend_.dst, srcAlpha);
    for (int k = 0; k < 4; ++k) {
        // With (ONE, ONE_MINUS_SRC_ALPHA), source 100 at alpha 128 over 200 gives 100 + 200 x
        // 0.498 = 199.6, stored as 200. The clamp keeps sums above 255 from wrapping in the byte.
        const float value = static_cast<float>(rgba[k]) * fs + static_cast<float>(pixel[k]) * fd;
        pixel[k] = static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 255.0f)));
    }
}

}  // namespace engine
