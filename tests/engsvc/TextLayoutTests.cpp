#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/BuiltinFont.h"
#include "engine/TextLayout.h"
#include "engine/TextRasterizer.h"

namespace {

using engine::BuiltinFont;
using engine::TextHAlignment;
using engine::TextLayout;
using engine::TextVAlignment;

// Turns the laid-out lines into plain strings for comparison. Code points outside ASCII become a
// question mark, so such lines keep their length but not their content.
std::vector<std::string> lineTexts(const TextLayout& layout) {
    std::vector<std::string> out;
    for (const engine::TextLine& line : layout.getLines()) {
        std::string text;
        for (const char32_t c : line.text) text += c < 0x80 ? static_cast<char>(c) : '?';
        out.push_back(text);
    }
    return out;
}

TEST(TextLayoutTest, SizeFollowsTheMetricRule) {
    struct Case {
        std::string text;
        float fontSize;
        float boxWidth;
        float boxHeight;
        float width;
        float height;
    };
    // A positive box side replaces the measured one, even for empty text: "" in a 100 x 30 box is
    // 100 x 30, but 0 x 0 without a box. A font size of zero or less gives an empty layout.
    const Case cases[] = {
        {"Hello", 20, 0, 0, 60, 24},  // 5 cells x 12, one line of 24
        {"", 20, 0, 0, 0, 0},           {"", 20, 100, 30, 100, 30},
        {"ab\ncdef", 10, 0, 0, 24, 24},  // longest line 4 x 6, two lines of 12
        {"ab\n", 10, 0, 0, 12, 24},      // a final line feed starts an empty line
        {"Hello", 20, 200, 0, 200, 24},  // the box width is the content width
        {"Hello", 20, 0, 50, 60, 50},   {"\xe4\xb8\xad\xe6\x96\x87", 10, 0, 0, 12, 12},  // two code points, two cells
        {"a\tb\rc", 10, 0, 0, 24, 12},  // tab is a space, carriage return vanishes
        {"x", 0, 0, 0, 0, 0},           {"x", -5, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const TextLayout layout(c.text, c.fontSize, c.boxWidth, c.boxHeight);
        EXPECT_FLOAT_EQ(layout.getWidth(), c.width) << c.text;
        EXPECT_FLOAT_EQ(layout.getHeight(), c.height) << c.text;
    }
    // 25 * 0.6 = 15 and 25 * 1.2 = 30.
    EXPECT_FLOAT_EQ(BuiltinFont::advance(25), 15);
    EXPECT_FLOAT_EQ(BuiltinFont::lineHeight(25), 30);
}

TEST(TextLayoutTest, WrapsAtSpacesThenInsideLongWords) {
    struct Case {
        std::string text;
        float boxWidth;  // font size 10: one cell is 6 points
        std::vector<std::string> lines;
    };
    // A line may fill the box exactly: "hello" is 5 * 6 = 30 points and fits in 30, but at 29.9
    // only four cells fit and the word is cut. The space in "hello " survives because the line
    // fits in 36 and ends at a line feed; in "go " it would pass the 12 points, so it is dropped
    // at the break.
    const Case cases[] = {
        {"hello world", 30, {"hello", "world"}},
        {"hello world", 29.9f, {"hell", "o", "worl", "d"}},
        {"hello world", 66, {"hello world"}},
        {"hello world", 65, {"hello", "world"}},
        {"a b c d e f", 18, {"a b", "c d", "e f"}},
        {"abcdefghij", 24, {"abcd", "efgh", "ij"}},
        {"one   two", 24, {"one", "two"}},                 // spaces at the break vanish
        {"hello \n\nworld", 36, {"hello ", "", "world"}},  // empty paragraphs stay
        {"ab", 1, {"a", "b"}},                             // at least one cell per line
        {"go ", 12, {"go"}},
    };
    for (const Case& c : cases) {
        const TextLayout layout(c.text, 10, c.boxWidth);
        EXPECT_EQ(lineTexts(layout), c.lines) << c.text << " in " << c.boxWidth;
        // Empty lines count too, at 12 points each.
        EXPECT_FLOAT_EQ(layout.getHeight(), 12.0f * static_cast<float>(c.lines.size())) << c.text;
        // The slack of one cell allows for a box narrower than a cell: "a" is 6 points wide in a
        // box of 1.
        for (const engine::TextLine& line : layout.getLines()) EXPECT_LE(line.width, c.boxWidth + 6) << c.text;
    }
}

TEST(TextLayoutTest, AlignsLinesAndTheBlock) {
    struct Case {
        TextHAlignment h;
        TextVAlignment v;
        float firstX;
        float secondX;
        float firstY;
    };
    // "abcd" and "ab" at size 10 (24 and 12 wide) in a 48 x 60 box; the block is 24 high.
    const Case cases[] = {
        {TextHAlignment::LEFT, TextVAlignment::TOP, 0, 0, 0},
        {TextHAlignment::CENTER, TextVAlignment::CENTER, 12, 18, 18},
        {TextHAlignment::RIGHT, TextVAlignment::BOTTOM, 24, 36, 36},
    };
    for (const Case& c : cases) {
        const TextLayout layout("abcd\nab", 10, 48, 60, c.h, c.v);
        ASSERT_EQ(layout.getLines().size(), 2u);
        EXPECT_FLOAT_EQ(layout.getLines()[0].x, c.firstX);
        EXPECT_FLOAT_EQ(layout.getLines()[1].x, c.secondX);
        EXPECT_FLOAT_EQ(layout.getLines()[0].y, c.firstY);
        // The vertical alignment moves the block as one, so the second line is one line height
        // below the first in each case.
        EXPECT_FLOAT_EQ(layout.getLines()[1].y, c.firstY + 12);
    }
    // Without a box, lines align within the longest one.
    const TextLayout centred("abcd\nab", 10, 0, 0, TextHAlignment::CENTER);
    // The longest line is 24 wide, so "ab" is moved by (24 - 12) / 2 = 6.
    EXPECT_FLOAT_EQ(centred.getLines()[1].x, 6);
    // A block taller than its box keeps its last lines at the bottom edge.
    const TextLayout tall("a\nb\nc", 10, 0, 12, TextHAlignment::LEFT, TextVAlignment::BOTTOM);
    EXPECT_FLOAT_EQ(tall.getLines()[2].y, 0);
    // Three lines are 36 high in a box of 12, so the block starts at 12 - 36 = -24 and its last
    // line at 0. Negative positions are kept, not clamped.
    EXPECT_FLOAT_EQ(tall.getLines()[0].y, -24);
}

TEST(TextLayoutTest, DecodesUtf8AndMarksBrokenBytes) {
    struct Case {
        std::string bytes;
        std::u32string expected;
    };
    const char32_t box = BuiltinFont::kMissingGlyph;
    // Each byte that is not part of a valid sequence gives one box, and decoding goes on at the
    // next byte, so the surrogate's three bytes give three. The literal with ff is split in two
    // because a hex escape would otherwise take the following "a" as another digit.
    const Case cases[] = {
        {"A\xc3\xa9", {U'A', 0xe9}},
        {"\xf0\x9f\x8e\xb0", {0x1f3b0}},
        {"\xc3", {box}},                    // cut sequence
        {"\xc0\xaf", {box, box}},           // overlong
        {"\xed\xa0\x80", {box, box, box}},  // surrogate
        {"\xff"
         "a",
         {box, U'a'}},
    };
    for (const Case& c : cases) EXPECT_EQ(TextLayout::decodeUtf8(c.bytes), c.expected);
}

TEST(BuiltinFontTest, EveryPrintableGlyphIsDrawnAndDistinct) {
    std::set<std::vector<uint8_t>> seen;
    // Starts after the space, which would have no ink to find.
    for (char32_t c = 0x21; c <= 0x7e; ++c) {
        ASSERT_TRUE(BuiltinFont::hasGlyph(c));
        const uint8_t* rows = BuiltinFont::glyphRows(c);
        std::vector<uint8_t> glyph(rows, rows + BuiltinFont::kGlyphRows);
        bool inked = false;
        for (const uint8_t row : glyph) {
            // A row is a bit mask of five columns, so its value stays below 2^5 = 32.
            EXPECT_LT(row, 32) << static_cast<char>(c);  // 5 columns only
            inked = inked || row != 0;
        }
        EXPECT_TRUE(inked) << static_cast<char>(c);
        // The insertion reports false if an equal bitmap is already in the set, which is how two
        // identical glyphs are noticed.
        EXPECT_TRUE(seen.insert(glyph).second) << "duplicate glyph " << static_cast<char>(c);
    }
    EXPECT_FALSE(BuiltinFont::hasGlyph(0x4e2d));
    // A character without a glyph can still be drawn: its dots are those of the missing-glyph box.
    EXPECT_TRUE(BuiltinFont::dot(0x4e2d, 0, 0)) << "the box has a corner";
    // Column 5 and row 8 are past the edge; such queries answer false instead of reading beyond
    // the bitmap.
    EXPECT_FALSE(BuiltinFont::dot(U'A', 5, 0));
    EXPECT_FALSE(BuiltinFont::dot(U'A', 0, 8));
}

// The lowest byte of a pixel is its alpha, so the picture shows where something was drawn,
// whatever its colour.
std::string asciiArt(const engine::Image& image) {
    std::string art;
    for (int y = 0; y < image.getHeight(); ++y) {
        for (int x = 0; x < image.getWidth(); ++x) art += (image.pixelAt(x, y) & 0xff) != 0 ? '#' : '.';
        art += '\n';
    }
    return art;
}

TEST(TextRasterizerTest, RendersTheGlyphsIntoTheirCells) {
    engine::Image image;
    // Size 10 at one pixel per point: one dot per pixel, cells of 6 x 12.
    ASSERT_TRUE(engine::TextRasterizer::render(TextLayout("Hi", 10), 1.0f, {255, 0, 0, 255}, image));
    EXPECT_EQ(asciiArt(image),
              "............\n"
              "............\n"
              "#...#...#...\n"
              "#...#.......\n"
              "#...#..##...\n"
              "#####...#...\n"
              "#...#...#...\n"
              "#...#...#...\n"
              "#...#..###..\n"
              "............\n"
              "............\n"
              "............\n");
    // Opaque red, matching a "#" in the art; the neighbour to its right is untouched and stays
    // fully transparent.
    EXPECT_EQ(image.pixelAt(0, 2), 0xff0000ffu);
    EXPECT_EQ(image.pixelAt(1, 2), 0u);

    // Twice the pixels per point doubles every dot.
    engine::Image doubled;
    ASSERT_TRUE(engine::TextRasterizer::render(TextLayout("Hi", 10), 2.0f, {255, 255, 255, 255}, doubled));
    ASSERT_EQ(doubled.getWidth(), 24);
    ASSERT_EQ(doubled.getHeight(), 24);
    for (int y = 0; y < 24; ++y) {
        // Halving the coordinates maps each 2 x 2 block to one pixel of the first image. Only
        // drawn or not drawn is taken from there, because that image is red and this one white.
        for (int x = 0; x < 24; ++x)
            ASSERT_EQ(doubled.pixelAt(x, y), image.pixelAt(x / 2, y / 2) == 0 ? 0u : 0xffffffffu);
    }
}

TEST(TextRasterizerTest, SmallTextStaysVisibleAndDrawingClips) {
    engine::Image tiny;
    // At size 2 a dot is a fifth of a pixel, so plain sampling could miss the strokes altogether.
    // Sizes are rounded up for the same reason, so that a fraction of a pixel is not lost.
    ASSERT_TRUE(engine::TextRasterizer::render(TextLayout("I", 2), 1.0f, {}, tiny));
    EXPECT_EQ(tiny.getWidth(), 2);   // ceil(1.2)
    EXPECT_EQ(tiny.getHeight(), 3);  // ceil(2.4)
    int inked = 0;
    for (const uint8_t alpha : tiny.getData()) inked += alpha != 0 ? 1 : 0;
    EXPECT_GT(inked, 0);

    engine::Image target;
    ASSERT_TRUE(target.initWithColor(5, 5, 0, 0, 0, 0));
    // The negative offset puts layout point (6, 4) at the target's corner. The text also runs past
    // the right and bottom edges of the 5 x 5 target, so clipping is needed on all four sides.
    engine::TextRasterizer::draw(TextLayout("WWW\nWWW", 10), 1.0f, {}, -6, -4,
                                 target);  // (0, 0) shows the left stroke of the second W
    EXPECT_NE(target.pixelAt(0, 0), 0u);

    engine::Image none;
    // An empty layout, a scale of zero and a 20000-pixel width are each refused, and the output
    // stays empty.
    EXPECT_FALSE(engine::TextRasterizer::render(TextLayout("", 10), 1.0f, {}, none));
    EXPECT_FALSE(engine::TextRasterizer::render(TextLayout("x", 10), 0.0f, {}, none));
    EXPECT_FALSE(engine::TextRasterizer::render(TextLayout("x", 10, 20000), 1.0f, {}, none));
    EXPECT_TRUE(none.isEmpty());
}

}  // namespace
