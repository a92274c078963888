/*
 * Turns each shape into pixels by mapping its corners to image space, walking their bounding box
 * cut to the image and testing every pixel centre in it. Shapes end in plot, which sends a pixel
 * to the innermost stencil being recorded or, through the current clip, to the blend. Clipped
 * drawing needs the order pushStencil, the stencil's shapes, applyStencil, the content,
 * popStencil. Text is first rasterised to a temporary image and then takes the image path.
 */
#include "engine/render/SoftwareRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/Image.h"
#include "engine/TextLayout.h"
#include "engine/TextRasterizer.h"

namespace engine {
namespace {

constexpr int kByte = 255;

// Multiplies two bytes as fractions of 255, rounding to nearest: 128 and 128 give (16384 + 127) /
// 255 = 64, and 255 leaves the other value unchanged.
uint8_t times(uint8_t a, uint8_t b) { return static_cast<uint8_t>((a * b + kByte / 2) / kByte); }

struct PixelBox {
    int x0, y0, x1, y1;  // half open
    bool empty() const { return x0 >= x1 || y0 >= y1; }
};

// Needs at least one point. A span from 2.3 to 5.1 becomes pixels 2 up to 6, and a shape wholly
// off the image collapses to an empty range.
PixelBox boxAround(const std::vector<Vec2>& points, int width, int height) {
    float minX = points[0].x, maxX = points[0].x, minY = points[0].y, maxY = points[0].y;
    for (const Vec2& p : points) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    // Clamped as a float before the cast, because converting a float too large for int is
    // undefined.
    auto clampTo = [](float v, int limit) { return static_cast<int>(std::clamp(v, 0.0f, static_cast<float>(limit))); };
    return PixelBox{clampTo(std::floor(minX), width), clampTo(std::floor(minY), height),
                    clampTo(std::ceil(maxX), width), clampTo(std::ceil(maxY), height)};
}

// Even-odd rule on the pixel centre.
bool insidePolygon(const std::vector<Vec2>& poly, float x, float y) {
    bool inside = false;
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const Vec2& a = poly[i];
        const Vec2& b = poly[j];
        // Only an edge with one end above y and the other not above it counts, so a horizontal
        // edge is passed over and the division cannot be by zero. Each crossing to the right of x
        // flips the answer.
        if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

int clampIndex(float v, int low, int high) {
    const int i = static_cast<int>(std::floor(v));
    return std::clamp(i, low, high);
}

}  // namespace

// The image size is read once here and all later pixel indexes rest on it, so the target must keep
// its size while the renderer lives. A scale of zero or less becomes 1.
SoftwareRenderer::SoftwareRenderer(Image& target, float pixelsPerPoint)
    : target_(target),
      pixelsPerPoint_(pixelsPerPoint > 0.0f ? pixelsPerPoint : 1.0f),
      width_(target.getWidth()),
      height_(target.getHeight()) {}

void SoftwareRenderer::clear(const Color4B& color) {
    std::vector<uint8_t>& pixels = target_.getData();
    for (size_t i = 0; i + 3 < pixels.size(); i += 4) {
        pixels[i] = color.r;
        pixels[i + 1] = color.g;
        pixels[i + 2] = color.b;
        pixels[i + 3] = color.a;
    }
}

// Flips y, since world y runs up and image rows run down: with height 100 and scale 2, world (10,
// 20) lands on pixel (20, 60).
AffineTransform SoftwareRenderer::worldToPixel() const {
    return AffineTransform(pixelsPerPoint_, 0.0f, 0.0f, -pixelsPerPoint_, 0.0f, static_cast<float>(height_));
}

Vec2 SoftwareRenderer::toPixel(const Vec2& world) const { return worldToPixel().apply(world); }

// index is the byte offset of the pixel's red. Sums stay scaled by 255 until the last division, so
// rounding happens once: red at alpha 128 over opaque black has outA 65025 and stores red 128,
// alpha 255.
void SoftwareRenderer::blend(size_t index, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    std::vector<uint8_t>& px = target_.getData();
    const int sa = a;
    const int da = px[index + 3];
    const int inv = kByte - sa;
    const int outA = sa * kByte + da * inv;  // alpha x 255
    // Zero only when source and destination are both fully transparent; returning here keeps mix
    // from dividing by zero.
    if (outA == 0) {
        px[index] = px[index + 1] = px[index + 2] = px[index + 3] = 0;
        return;
    }
    auto mix = [&](int source, int dest) {
        return static_cast<uint8_t>((source * sa * kByte + dest * da * inv + outA / 2) / outA);
    };
    px[index] = mix(r, px[index]);
    px[index + 1] = mix(g, px[index + 1]);
    px[index + 2] = mix(b, px[index + 2]);
    px[index + 3] = static_cast<uint8_t>((outA + kByte / 2) / kByte);
}

// Does no bounds check: callers pass only x and y from a box already cut to the image.
void SoftwareRenderer::plot(int x, int y, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    const size_t pixel = static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x);
    // Comes before the alpha test below, because a fully transparent pixel must still raise
    // kNotDrawn to 0 and so count as drawn. Overlapping shapes keep the highest alpha and do not
    // add up. The outer clip is left out here, as applyStencil merges it in.
    if (!recordings_.empty()) {
        int16_t& seen = recordings_.back()[pixel];
        seen = std::max<int16_t>(seen, a);
        return;
    }
    if (!clips_.empty() && !clips_.back()[pixel]) return;
    if (a == 0) return;
    blend(pixel * 4, r, g, b, a);
    if (a >= kMarkAlpha && !marks_.empty()) marks_[pixel] = mark_;
}

void SoftwareRenderer::trackMarks() {
    marks_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), 0);
    mark_ = 0;
}

void SoftwareRenderer::fillQuad(const Vec2 (&corners)[4], const Color4B& color) {
    fillPolygon(std::vector<Vec2>(corners, corners + 4), color);
}

// Corners may run in either direction and the outline may be concave. Where it crosses itself,
// parts enclosed twice stay empty.
void SoftwareRenderer::fillPolygon(const std::vector<Vec2>& corners, const Color4B& color) {
    if (corners.size() < 3 || width_ <= 0 || height_ <= 0) return;
    std::vector<Vec2> poly;
    poly.reserve(corners.size());
    for (const Vec2& p : corners) poly.push_back(toPixel(p));
    const PixelBox box = boxAround(poly, width_, height_);
    for (int y = box.y0; y < box.y1; ++y) {
        for (int x = box.x0; x < box.x1; ++x) {
            if (insidePolygon(poly, static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f)) {
                plot(x, y, color.r, color.g, color.b, color.a);
            }
        }
    }
}

// Works backwards from each pixel centre to a node point and then to a source pixel, so a rotated
// or enlarged image has no gaps and blends each pixel at most once.
void SoftwareRenderer::drawImage(const ImageQuad& quad) {
    if (quad.dest.size.width <= 0.0f || quad.dest.size.height <= 0.0f || width_ <= 0 || height_ <= 0) return;
    const AffineTransform nodeToPixel = worldToPixel().concat(quad.nodeToWorld);
    // A node squashed flat on an axis covers no area, and its transform has no inverse.
    if (std::fabs(nodeToPixel.a * nodeToPixel.d - nodeToPixel.b * nodeToPixel.c) < 1e-9f) return;
    const AffineTransform pixelToNode = nodeToPixel.inverse();
    const Rect& d = quad.dest;
    const std::vector<Vec2> corners = {
        nodeToPixel.apply(Vec2(d.getMinX(), d.getMinY())), nodeToPixel.apply(Vec2(d.getMaxX(), d.getMinY())),
        nodeToPixel.apply(Vec2(d.getMaxX(), d.getMaxY())), nodeToPixel.apply(Vec2(d.getMinX(), d.getMaxY()))};
    const PixelBox box = boxAround(corners, width_, height_);
    // Pixels per node point along each axis, for the placeholder's one-pixel edge.
    const float unitX = std::hypot(nodeToPixel.a, nodeToPixel.b);
    const float unitY = std::hypot(nodeToPixel.c, nodeToPixel.d);
    const Image* image = quad.image;
    const Rect& s = quad.source;
    const Color4B& tint = quad.color;
    const std::vector<uint8_t>* pixels = image ? &image->getData() : nullptr;
    int sx0 = 0, sy0 = 0, sx1 = 0, sy1 = 0;
    if (image) {
        // First and last source pixels that may be sampled, both inclusive: x from 10 to 15 allows
        // 10 to 14, and from 10.5 to 15.5 allows 10 to 15. This keeps neighbouring art in a shared
        // image from bleeding in.
        sx0 = std::clamp(static_cast<int>(std::floor(s.getMinX())), 0, image->getWidth() - 1);
        sy0 = std::clamp(static_cast<int>(std::floor(s.getMinY())), 0, image->getHeight() - 1);
        sx1 = std::clamp(static_cast<int>(std::ceil(s.getMaxX())) - 1, sx0, image->getWidth() - 1);
        sy1 = std::clamp(static_cast<int>(std::ceil(s.getMaxY())) - 1, sy0, image->getHeight() - 1);
    }
    for (int y = box.y0; y < box.y1; ++y) {
        for (int x = box.x0; x < box.x1; ++x) {
            const Vec2 n = pixelToNode.apply(Vec2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f));
            // Half open, so two boxes that share an edge do not both draw a pixel centred on it.
            if (n.x < d.getMinX() || n.x >= d.getMaxX() || n.y < d.getMinY() || n.y >= d.getMaxY()) continue;
            float fx = (n.x - d.getMinX()) / d.size.width;   // 0 left .. 1 right
            float fy = (n.y - d.getMinY()) / d.size.height;  // 0 bottom .. 1 top
            if (!image) {
                // Distance to the nearest side, turned into pixels: at 3 pixels per node point, a
                // centre 0.2 points from the left is 0.6 pixels in and belongs to the outline.
                const float edge = std::min(std::min((n.x - d.getMinX()) * unitX, (d.getMaxX() - n.x) * unitX),
                                            std::min((n.y - d.getMinY()) * unitY, (d.getMaxY() - n.y) * unitY));
                if (edge < 1.0f) {
                    plot(x, y, tint.r, tint.g, tint.b, tint.a);
                } else {
                    plot(x, y, tint.r / 2, tint.g / 2, tint.b / 2, tint.a);
                }
                continue;
            }
            if (quad.flipX) fx = 1.0f - fx;
            if (quad.flipY) fy = 1.0f - fy;
            float u, v;  // image pixel, y down
            // The art lies in the image turned a quarter clockwise, so going up the node moves
            // right in the source and going right moves down. The source width therefore spans the
            // node's height.
            if (quad.sourceRotated) {
                u = s.getMinX() + fy * s.size.width;
                v = s.getMinY() + fx * s.size.height;
            } else {
                u = s.getMinX() + fx * s.size.width;
                v = s.getMinY() + (1.0f - fy) * s.size.height;
            }
            // A flip can turn a fraction of 0 into exactly 1, which points one pixel past the
            // region; the clamp brings it back to the last one.
            const int ix = clampIndex(u, sx0, sx1);
            const int iy = clampIndex(v, sy0, sy1);
            const size_t i =
                (static_cast<size_t>(iy) * static_cast<size_t>(image->getWidth()) + static_cast<size_t>(ix)) * 4;
            const std::vector<uint8_t>& p = *pixels;
            plot(x, y, times(p[i], tint.r), times(p[i + 1], tint.g), times(p[i + 2], tint.b), times(p[i + 3], tint.a));
        }
    }
}

// The scale is the square root of the transform's area factor, so an uneven one gets a middle
// value: stretched 2 by 8 at one pixel per point, text is rasterised at 4 and drawImage does the
// remaining stretch.
void SoftwareRenderer::drawText(const TextLayout& layout, const AffineTransform& nodeToWorld, const Color4B& color) {
    // Rasterised at the scale it is seen at, then drawn like an image.
    const float scale =
        pixelsPerPoint_ * std::sqrt(std::fabs(nodeToWorld.a * nodeToWorld.d - nodeToWorld.b * nodeToWorld.c));
    // Written as a negation so that NaN is turned away along with zero.
    if (!(scale > 0.0f)) return;
    Image text;
    if (!TextRasterizer::render(layout, scale, Rgba8{}, text)) return;
    ImageQuad quad;
    quad.image = &text;
    quad.source = Rect(0.0f, 0.0f, layout.getWidth() * scale, layout.getHeight() * scale);
    quad.dest = Rect(0.0f, 0.0f, layout.getWidth(), layout.getHeight());
    quad.nodeToWorld = nodeToWorld;
    quad.color = color;
    drawImage(quad);
}

void SoftwareRenderer::pushStencil() {
    recordings_.emplace_back(static_cast<size_t>(width_) * static_cast<size_t>(height_), kNotDrawn);
}

// Ends the innermost recording and always pushes one clip, even when nothing was being recorded,
// so each call needs its own popStencil.
void SoftwareRenderer::applyStencil(float alphaThreshold, bool inverted) {
    const size_t count = static_cast<size_t>(width_) * static_cast<size_t>(height_);
    std::vector<uint8_t> clip(count, 1);
    if (!recordings_.empty()) {
        const std::vector<int16_t> stencil = std::move(recordings_.back());
        recordings_.pop_back();
        // From a threshold of 1 up, any touched pixel counts, whatever its alpha. Below that the
        // alpha must exceed the limit: 0.5 gives 127.5, so 128 passes and 127 does not.
        const bool anyDrawn = alphaThreshold >= 1.0f;
        const float limit = alphaThreshold * kByte;
        for (size_t i = 0; i < count; ++i) {
            const bool covered = anyDrawn ? stencil[i] != kNotDrawn : static_cast<float>(stencil[i]) > limit;
            clip[i] = covered != inverted ? 1 : 0;
        }
    }
    // Merged with the clip outside it, so plot need only look at the top one and an inner or
    // inverted stencil cannot reveal what the outer hides.
    if (!clips_.empty()) {
        const std::vector<uint8_t>& outer = clips_.back();
        for (size_t i = 0; i < count; ++i) clip[i] = clip[i] && outer[i];
    }
    clips_.push_back(std::move(clip));
}

void SoftwareRenderer::popStencil() {
    if (!clips_.empty()) clips_.pop_back();
}

}  // namespace engine
