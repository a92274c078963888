// Lays out a system-font label's text with the built-in font: splits it into lines,
// wraps them to the box width, aligns them, and gives the label's content size.
//
// Rule (deterministic, no rounding; advance a = 0.6 x fontSize, line height
// h = 1.2 x fontSize, see BuiltinFont):
// - The text is UTF-8; each code point is one cell ("\t" counts as a space, "\r" and other
//   control characters are dropped, invalid bytes become one box each). "\n" ends a line.
// - With a box width W > 0, a line longer than floor(W / a) cells (at least 1) breaks at
//   its last space within that many cells (the spaces at the break vanish); a word longer
//   than a line breaks between characters.
// - Content width = W when W > 0, else the longest line (cells x a); content height = the
//   box height when > 0, else lines x h. Empty text has no line and size 0 (or the box).
// - Lines align left, centre or right within the content width; the block of lines aligns
//   top, centre or bottom within the content height (a block taller than the box keeps
//   its first lines at the top, centres its middle or keeps its last lines at the bottom).
#pragma once

#include <string>
#include <vector>

#include "engine/TextAlignment.h"

namespace engine {

// One laid-out line: its characters and its top-left corner in points from the
// content's top-left corner (y grows downwards), and its width in points.
struct TextLine {
    std::u32string text;
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
};

class TextLayout {
public:
    // boxWidth and boxHeight are the label's dimensions in points (0: none). A font size
    // that is not positive gives zero-sized cells.
    TextLayout(const std::string& utf8, float fontSize, float boxWidth = 0.0f, float boxHeight = 0.0f,
               TextHAlignment hAlignment = TextHAlignment::LEFT, TextVAlignment vAlignment = TextVAlignment::TOP);

    float getWidth() const { return width_; }
    float getHeight() const { return height_; }
    float getFontSize() const { return fontSize_; }
    const std::vector<TextLine>& getLines() const { return lines_; }

    // Decodes UTF-8 into code points; each invalid byte gives BuiltinFont::kMissingGlyph.
    static std::u32string decodeUtf8(const std::string& utf8);

private:
    static std::vector<std::u32string> splitParagraphs(const std::u32string& text);
    static void wrapParagraph(const std::u32string& paragraph, size_t capacity, std::vector<std::u32string>& out);

    float fontSize_;
    float width_ = 0.0f;
    float height_ = 0.0f;
    std::vector<TextLine> lines_;
};

}  // namespace engine
