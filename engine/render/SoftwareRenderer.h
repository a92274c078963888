// Draws the scene graph into an RGBA image in memory: colour fills and polygons,
// image regions (nearest pixel, tinted, faded), placeholder boxes for art that is
// not on disk, text in the built-in bitmap font, and clipping by stencils. World point
// (0, 0) is the image's bottom-left corner; a pixel is drawn when its centre lies
// inside a shape. Colours are straight (not premultiplied) and blend "over".
//
// Placeholder box: the tint halved inside, the tint itself on a one-pixel outline,
// both at the tint's alpha (a white sprite shows grey with a white edge).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/base/Renderer.h"

namespace engine {

class Image;

class SoftwareRenderer : public Renderer {
public:
    // Draws into target (sized already; kept by reference) at pixelsPerPoint.
    SoftwareRenderer(Image& target, float pixelsPerPoint);

    // Sets every pixel of the target to the colour (clipping not applied).
    void clear(const Color4B& color);
    Image& getTarget() { return target_; }
    float getPixelsPerPoint() const { return pixelsPerPoint_; }
    // World point to pixel coordinates (x right, y down from the top-left corner).
    Vec2 toPixel(const Vec2& world) const;

    void fillQuad(const Vec2 (&corners)[4], const Color4B& color) override;
    void fillPolygon(const std::vector<Vec2>& corners, const Color4B& color) override;
    void drawImage(const ImageQuad& quad) override;
    void drawText(const TextLayout& layout, const AffineTransform& nodeToWorld, const Color4B& color) override;
    void pushStencil() override;
    void applyStencil(float alphaThreshold, bool inverted) override;
    void popStencil() override;
    // Clips in force (applied stencils not yet popped).
    size_t getClipDepth() const { return clips_.size(); }

    // Marks, for pictures that label what shows where. After trackMarks every pixel's
    // mark is 0; from then on each pixel a shape blends at kMarkAlpha or more takes the
    // mark set last, so a mark stays where nothing opaque enough covered it later.
    static constexpr uint8_t kMarkAlpha = 64;
    void trackMarks();
    void setMark(uint32_t mark) { mark_ = mark; }
    // One mark a pixel, rows top down; empty until trackMarks.
    const std::vector<uint32_t>& getMarks() const { return marks_; }

protected:
    // The pixels drawing may go to now (1), or null while no clip is in force.
    const std::vector<uint8_t>* currentClip() const { return clips_.empty() ? nullptr : &clips_.back(); }

private:
    static constexpr int16_t kNotDrawn = -1;

    // Writes one pixel of a shape: into the stencil being drawn, or blended into the
    // target where the clip lets it.
    void plot(int x, int y, uint8_t r, uint8_t g, uint8_t b, uint8_t a);
    void blend(size_t index, uint8_t r, uint8_t g, uint8_t b, uint8_t a);
    AffineTransform worldToPixel() const;

    Image& target_;
    float pixelsPerPoint_;
    int width_;
    int height_;
    std::vector<std::vector<uint8_t>> clips_;       // 1 where drawing may go
    std::vector<std::vector<int16_t>> recordings_;  // stencils being drawn: max alpha, or kNotDrawn
    std::vector<uint32_t> marks_;
    uint32_t mark_ = 0;
};

}  // namespace engine
