// Texts from outside the program used as printf formats.
#include <gtest/gtest.h>

#include "kzq/core/SafeFormat.h"
#include "kzq/core/Utf8.h"

namespace {

using kzq::SafeFormat;

TEST(SafeFormatTest, OneIntegerConversion) {
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"Rate us and get %d coins!", "Rate us and get 2 coins!"},
        {"%d", "2"},
        {"%5d|%-3d|", "%5d|%-3d|"},  // a second conversion has no argument: as it stands
        {"%ld coins", "2 coins"},
        {"%lld coins", "2 coins"},
        {"100%% sure: %d", "100% sure: 2"},
        {"no number at all", "no number at all"},
        {"%s coins", "%s coins"},      // a text conversion for a number
        {"%n coins", "%n coins"},      // never writes through the argument list
        {"%d %d", "%d %d"},            // more conversions than arguments
        {"%1$d coins", "%1$d coins"},  // positional arguments
        {"%*d coins", "%*d coins"},    // widths taken from the arguments
        {"%99999d", "%99999d"},        // a width beyond the limit
        {"end with %", "end with %"},
        {"%x / %o / %c", "%x / %o / %c"},
        {"%f coins", "%f coins"},
        {"%05d", "00002"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SafeFormat::format(c.text, {2}), c.expected) << c.text;
    }
    EXPECT_FALSE(SafeFormat::accepts("%s", {2}));
    EXPECT_TRUE(SafeFormat::accepts("%d", {2}));
}

TEST(SafeFormatTest, ArgumentsOfEachKind) {
    EXPECT_EQ(SafeFormat::format("%s has %d coins (%.1f%%)", {"Ann", 12, 99.5}), "Ann has 12 coins (99.5%)");
    EXPECT_EQ(SafeFormat::format("%s has %d", {12, "Ann"}), "%s has %d");
    EXPECT_EQ(SafeFormat::format("%x", {255}), "ff");
    EXPECT_EQ(SafeFormat::format("%d", {static_cast<long long>(1) << 40}), "1099511627776");
    EXPECT_EQ(SafeFormat::format("[%10s]", {std::string("abc")}), "[       abc]");
    const std::string longText(5000, 'x');
    EXPECT_EQ(SafeFormat::format("<%s>", {longText}), "<" + longText + ">");
    EXPECT_EQ(SafeFormat::format("", {1}), "");
}

// A text formatted into a fixed buffer keeps whole characters: "é" is two
// bytes, "€" three, "😀" four.
TEST(SafeFormatTest, TextCutToABufferEndsOnACharacterBoundary) {
    struct Case {
        const char* text;
        size_t bufferSize;
        const char* expected;
    };
    const Case cases[] = {
        {"abc", 4, "abc"},
        {"abcd", 4, "abc"},
        {"ab\xc3\xa9", 4, "ab"},        // the two-byte character would need 4 bytes and the end
        {"a\xc3\xa9", 4, "a\xc3\xa9"},  // it fits exactly
        {"\xe2\x82\xac\xe2\x82\xac", 6, "\xe2\x82\xac"},
        {"x\xf0\x9f\x98\x80", 5, "x"},
        {"x\xf0\x9f\x98\x80", 6, "x\xf0\x9f\x98\x80"},
        {"\x80\x80\x80\x80\x80", 3, "\x80\x80"},  // stray continuation bytes: cut at the limit
        {"abc", 1, ""},
        {"abc", 0, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SafeFormat::format(c.text, {}, c.bufferSize), c.expected) << c.text << " in " << c.bufferSize;
    }
    // The formatted text is cut, not the format.
    EXPECT_EQ(SafeFormat::format("%d \xe2\x82\xac", {12345}, 8), "12345 ");
    EXPECT_EQ(kzq::Utf8::cut("\"\xe6\xac\xa1\xe5\x85\xb3\"", 3), "\"");
}

}  // namespace
