// Draws laid-out text with the built-in font into RGBA8 pixels, for the renderer and for
// label snapshots.
#pragma once

#include <cstdint>

#include "engine/Image.h"
#include "engine/TextLayout.h"

namespace engine {

// A straight RGBA8 colour.
struct Rgba8 {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    uint8_t a = 255;
};

class TextRasterizer {
public:
    // A new image of ceil(content size x pixelsPerPoint) pixels, transparent black, with
    // the layout's dots filled in colour. Each dot covers the pixels its unit square
    // covers (rounded to the nearest pixel edge), at least one pixel, so small text stays
    // visible. Returns false, leaving out empty, when the size is 0 or too large.
    static bool render(const TextLayout& layout, float pixelsPerPoint, Rgba8 colour, Image& out);
    // Fills the dots of layout into an existing image with its top-left corner at pixel
    // (originX, originY), overwriting the pixels; dots outside the image are clipped.
    static void draw(const TextLayout& layout, float pixelsPerPoint, Rgba8 colour, int originX, int originY,
                     Image& target);
};

}  // namespace engine
