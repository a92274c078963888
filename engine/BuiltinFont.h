// The engine's one built-in bitmap font, used for every system-font label whatever font
// name is asked for: 5 x 8 dot glyphs for printable ASCII, and a hollow box for the rest.
//
// Metric rule (all labels are monospaced): one font unit is fontSize / 10 points. Every
// character cell is 6 units wide (advance 0.6 x fontSize) and 12 units high (line height
// 1.2 x fontSize). A glyph's dots fill columns 0 .. 4 of its cell and rows 2 .. 9: rows
// 2 .. 8 reach from the cap height to the baseline, row 9 holds descenders.
#pragma once

#include <cstdint>

namespace engine {

class BuiltinFont {
public:
    static constexpr int kGlyphColumns = 5;
    static constexpr int kGlyphRows = 8;
    static constexpr int kCellUnitsWide = 6;
    static constexpr int kCellUnitsHigh = 12;
    static constexpr int kGlyphTopUnit = 2;  // first unit row of a cell with dots
    static constexpr float kUnitsPerFontSize = 10.0f;
    // Code point drawn for characters the font lacks.
    static constexpr char32_t kMissingGlyph = 0xFFFD;

    // Horizontal advance of one character in points.
    static float advance(float fontSize);
    // Height of one line in points.
    static float lineHeight(float fontSize);
    // Size of one font unit in points.
    static float unit(float fontSize);

    // Whether the font draws the code point itself (printable ASCII, space included).
    static bool hasGlyph(char32_t c);
    // The glyph's dot rows, top first; bit 4 (0x10) is the leftmost column. Characters
    // without a glyph give the hollow box.
    static const uint8_t* glyphRows(char32_t c);
    // Whether the dot at column, row is set (false outside the glyph).
    static bool dot(char32_t c, int column, int row);
};

}  // namespace engine
