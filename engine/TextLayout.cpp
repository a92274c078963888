/*
 * Turns a UTF-8 string into positioned lines on a grid of equally wide cells. The constructor does
 * all the work: it decodes, splits at line feeds, wraps when a box width is given, measures, and
 * only then places the lines, since alignment needs the final width and line count. The getters
 * just read that stored result.
 */
#include "engine/TextLayout.h"

#include <cmath>

#include "engine/BuiltinFont.h"

namespace engine {
namespace {

// Lets a box of exactly n cells hold n cells despite float rounding.
constexpr float kCapacitySlack = 1e-4f;

float alignFactorH(TextHAlignment a) {
    switch (a) {
        case TextHAlignment::CENTER: return 0.5f;
        case TextHAlignment::RIGHT: return 1.0f;
        default: return 0.0f;
    }
}

float alignFactorV(TextVAlignment a) {
    switch (a) {
        case TextVAlignment::CENTER: return 0.5f;
        case TextVAlignment::BOTTOM: return 1.0f;
        default: return 0.0f;
    }
}

size_t trailingLength(const std::u32string& s, size_t end) {
    while (end > 0 && s[end - 1] == U' ') --end;
    return end;
}

// Length of the UTF-8 sequence that a lead byte starts, 0 when it cannot lead.
int sequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    // 0xc0 and 0xc1 could only start overlong forms, so two-byte leads begin at 0xc2 and
    // decodeUtf8() needs no overlong check for length 2.
    if (lead >= 0xc2 && lead <= 0xdf) return 2;
    if (lead >= 0xe0 && lead <= 0xef) return 3;
    if (lead >= 0xf0 && lead <= 0xf4) return 4;
    return 0;
}

}  // namespace

std::u32string TextLayout::decodeUtf8(const std::string& utf8) {
    std::u32string out;
    size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const int length = sequenceLength(lead);
        if (length == 1) {
            out += static_cast<char32_t>(lead);
            ++i;
            continue;
        }
        bool valid = length > 0 && i + static_cast<size_t>(length) <= utf8.size();
        char32_t c = length == 2 ? (lead & 0x1fu) : length == 3 ? (lead & 0x0fu) : (lead & 0x07u);
        for (int k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(utf8[i + static_cast<size_t>(k)]);
            if ((next & 0xc0u) != 0x80u) valid = false;
            // Each continuation byte adds six bits: E2 82 AC gives 0x2, then 0x82, then 0x20AC.
            c = (c << 6) | (next & 0x3fu);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not characters.
        if (valid && ((length == 3 && c < 0x800) || (length == 4 && (c < 0x10000 || c > 0x10ffff)) ||
                      (c >= 0xd800 && c <= 0xdfff))) {
            valid = false;
        }
        if (valid) {
            out += c;
            i += static_cast<size_t>(length);
        } else {
            out += BuiltinFont::kMissingGlyph;
            // Only one byte is skipped, so the bytes after it are tried afresh: C3 41 gives one
            // box and then A.
            ++i;
        }
    }
    return out;
}

std::vector<std::u32string> TextLayout::splitParagraphs(const std::u32string& text) {
    // Starting with one paragraph makes n line feeds give n + 1 paragraphs, so a trailing line
    // feed adds an empty one.
    std::vector<std::u32string> paragraphs(1);
    for (const char32_t c : text) {
        if (c == U'\n') {
            paragraphs.emplace_back();
        } else if (c == U'\t') {
            paragraphs.back() += U' ';
        } else if (c >= 0x20 && c != 0x7f) {
            paragraphs.back() += c;
        }
    }
    return paragraphs;
}

// capacity must be at least 1, or the break between characters would remove nothing and loop
// forever. With capacity 5, "hello world" has a space at index 5 and becomes "hello" and "world".
void TextLayout::wrapParagraph(const std::u32string& paragraph, size_t capacity, std::vector<std::u32string>& out) {
    std::u32string rest = paragraph;
    bool produced = false;
    while (rest.size() > capacity) {
        size_t brk = 0;
        // The search starts one past the last cell, so a word that exactly fills the line stays
        // whole. Index 0 is left out because a break there would give an empty line.
        for (size_t i = capacity; i >= 1; --i) {
            if (rest[i] == U' ') {
                brk = i;
                break;
            }
        }
        if (brk > 0) {
            size_t keep = trailingLength(rest, brk);
            if (keep == 0) keep = brk;  // a run of leading spaces stays as it is
            out.push_back(rest.substr(0, keep));
            size_t next = brk;
            while (next < rest.size() && rest[next] == U' ') ++next;
            rest.erase(0, next);
        } else {
            out.push_back(rest.substr(0, capacity));
            rest.erase(0, capacity);
        }
        produced = true;
    }
    // An empty paragraph still yields one empty line, but spaces swallowed at the last break leave
    // no extra line behind.
    if (!rest.empty() || !produced) out.push_back(rest);
}

TextLayout::TextLayout(const std::string& utf8, float fontSize, float boxWidth, float boxHeight,
                       TextHAlignment hAlignment, TextVAlignment vAlignment)
    : fontSize_(fontSize > 0.0f ? fontSize : 0.0f) {
    const float advance = BuiltinFont::advance(fontSize_);
    const float lineHeight = BuiltinFont::lineHeight(fontSize_);
    const bool wraps = boxWidth > 0.0f && advance > 0.0f;
    size_t capacity = 0;
    if (wraps) {
        const float cells = std::floor(boxWidth / advance + kCapacitySlack);
        // The upper bound keeps the cast in range for huge boxes or tiny fonts.
        capacity = cells < 1.0f ? 1 : static_cast<size_t>(std::fmin(cells, 1e9f));
    }

    std::vector<std::u32string> texts;
    if (!utf8.empty()) {
        for (const std::u32string& paragraph : splitParagraphs(decodeUtf8(utf8))) {
            if (wraps) {
                wrapParagraph(paragraph, capacity, texts);
            } else {
                texts.push_back(paragraph);
            }
        }
    }

    float longest = 0.0f;
    for (std::u32string& text : texts) {
        TextLine line;
        line.width = static_cast<float>(text.size()) * advance;
        line.text = std::move(text);
        longest = std::fmax(longest, line.width);
        lines_.push_back(std::move(line));
    }
    const float blockHeight = static_cast<float>(lines_.size()) * lineHeight;
    width_ = boxWidth > 0.0f ? boxWidth : longest;
    height_ = boxHeight > 0.0f ? boxHeight : blockHeight;

    // Negative when the block is taller than the box: 48 points of lines in a box of 24 start at
    // -24 for BOTTOM and at -12 for CENTER.
    const float top = (height_ - blockHeight) * alignFactorV(vAlignment);
    for (size_t i = 0; i < lines_.size(); ++i) {
        lines_[i].x = (width_ - lines_[i].width) * alignFactorH(hAlignment);
        lines_[i].y = top + static_cast<float>(i) * lineHeight;
    }
}

}  // namespace engine
