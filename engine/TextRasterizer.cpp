/*
 * Paints laid-out text by turning each set glyph dot into a filled pixel rectangle. render() sizes
 * and clears a new image, then calls draw(), which also works on an existing image; draw() turns
 * points into pixels with edge() and leaves the clipping to fillRect().
 */
#include "engine/TextRasterizer.h"

#include <algorithm>
#include <cmath>

#include "engine/BuiltinFont.h"

namespace engine {
namespace {

int edge(float points, float pixelsPerPoint) {
    // Edges are rounded, not sizes, so neighbouring dots meet: with 1.5 pixels per dot the edges
    // 0, 1.5 and 3 become 0, 2 and 3. The clamp keeps the cast to int defined.
    const float px = std::round(points * pixelsPerPoint);
    return static_cast<int>(std::clamp(px, -1e8f, 1e8f));
}

// x1 and y1 are exclusive, so a rectangle outside the image clips to nothing. In an image 10
// pixels wide, pixel (2, 1) starts at byte (1 * 10 + 2) * 4 = 48.
void fillRect(Image& target, int x0, int y0, int x1, int y1, Rgba8 colour) {
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, target.getWidth());
    y1 = std::min(y1, target.getHeight());
    std::vector<uint8_t>& pixels = target.getData();
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const size_t i =
                (static_cast<size_t>(y) * static_cast<size_t>(target.getWidth()) + static_cast<size_t>(x)) * 4;
            pixels[i] = colour.r;
            pixels[i + 1] = colour.g;
            pixels[i + 2] = colour.b;
            pixels[i + 3] = colour.a;
        }
    }
}

}  // namespace

bool TextRasterizer::render(const TextLayout& layout, float pixelsPerPoint, Rgba8 colour, Image& out) {
    out = Image();
    if (!(pixelsPerPoint > 0.0f)) return false;
    const float w = std::ceil(layout.getWidth() * pixelsPerPoint);
    const float h = std::ceil(layout.getHeight() * pixelsPerPoint);
    // Written as a negated test so that NaN fails too, and placed before the casts to int, which
    // need values in range.
    if (!(w >= 1.0f && h >= 1.0f && w <= Image::kMaxSide && h <= Image::kMaxSide)) return false;
    if (!out.initWithColor(static_cast<int>(w), static_cast<int>(h), 0, 0, 0, 0)) return false;
    draw(layout, pixelsPerPoint, colour, 0, 0, out);
    return true;
}

void TextRasterizer::draw(const TextLayout& layout, float pixelsPerPoint, Rgba8 colour, int originX, int originY,
                          Image& target) {
    if (target.isEmpty() || !(pixelsPerPoint > 0.0f)) return;
    const float unit = BuiltinFont::unit(layout.getFontSize());
    const float advance = BuiltinFont::advance(layout.getFontSize());
    if (!(unit > 0.0f)) return;
    for (const TextLine& line : layout.getLines()) {
        for (size_t k = 0; k < line.text.size(); ++k) {
            const char32_t c = line.text[k];
            // A space draws nothing, but k still counts it, so the next character keeps its own
            // cell.
            if (c == U' ') continue;
            const float cellX = line.x + static_cast<float>(k) * advance;
            for (int row = 0; row < BuiltinFont::kGlyphRows; ++row) {
                const float top = line.y + static_cast<float>(BuiltinFont::kGlyphTopUnit + row) * unit;
                const int y0 = originY + edge(top, pixelsPerPoint);
                const int y1 = std::max(y0 + 1, originY + edge(top + unit, pixelsPerPoint));
                for (int column = 0; column < BuiltinFont::kGlyphColumns; ++column) {
                    if (!BuiltinFont::dot(c, column, row)) continue;
                    const float left = cellX + static_cast<float>(column) * unit;
                    const int x0 = originX + edge(left, pixelsPerPoint);
                    const int x1 = std::max(x0 + 1, originX + edge(left + unit, pixelsPerPoint));
                    fillRect(target, x0, y0, x1, y1, colour);
                }
            }
        }
    }
}

}  // namespace engine
