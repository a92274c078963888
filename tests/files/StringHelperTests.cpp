#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kzq/core/CommonUtils.h"
#include "kzq/core/Random.h"
#include "support/TempDir.h"

namespace {

using kzq::CommonUtils;

TEST(StringHelperTest, TrimsPosixWhiteSpace) {
    struct Case {
        std::string in, left, right, both;
    };
    const Case cases[] = {
        {"  a b \t", "a b \t", "  a b", "a b"},
        {"\n\v\f\r x", "x", "\n\v\f\r x", "x"},
        {" \t\r\n", "", "", ""},
        {"", "", "", ""},
        {"keep", "keep", "keep", "keep"},
        {"\xa0x\xa0", "\xa0x\xa0", "\xa0x\xa0", "\xa0x\xa0"},  // no-break space is not POSIX white space
    };
    for (const Case& c : cases) {
        std::string l = c.in, r = c.in, b = c.in;
        EXPECT_EQ(CommonUtils::ltrim(l), c.left);
        EXPECT_EQ(CommonUtils::rtrim(r), c.right);
        EXPECT_EQ(&CommonUtils::trim(b), &b);
        EXPECT_EQ(b, c.both);
    }
}

std::vector<std::string> linesOf(const std::string& content, bool* result = nullptr) {
    std::vector<std::string> lines;
    const bool ok = CommonUtils::readLinesFromContent(content, [&](std::string& line) {
        lines.push_back(line);
        line = "changed by the callee";
        return true;
    });
    if (result != nullptr) *result = ok;
    return lines;
}

TEST(StringHelperTest, ReadLinesSkipsEveryKindOfLineEnd) {
    using Lines = std::vector<std::string>;
    struct Case {
        std::string content;
        Lines lines;
    };
    const Case cases[] = {
        {"a\r\n\r\nb", {"a", "b"}}, {"a\nb\n", {"a", "b"}},         {"\r\r\n\n", {}}, {"", {}},
        {"only", {"only"}},         {"\n x \r\ty", {" x ", "\ty"}},
    };
    for (const Case& c : cases) {
        bool ok = false;
        EXPECT_EQ(linesOf(c.content, &ok), c.lines);
        EXPECT_TRUE(ok);
    }

    std::vector<std::string> seen;
    EXPECT_FALSE(CommonUtils::readLinesFromContent("one\ntwo\nthree", [&](std::string& line) {
        seen.push_back(line);
        return line != "two";
    }));
    EXPECT_EQ(seen, (std::vector<std::string>{"one", "two"}));
}

TEST(StringHelperTest, ReadLinesFromFile) {
    testsupport::TempDir dir;
    testsupport::putFile(dir.file("lines.txt"), "\"k\" = \"v\";\r\n\r\n// note\r\n");
    std::vector<std::string> lines;
    auto collect = [&](std::string& line) {
        lines.push_back(line);
        return true;
    };
    EXPECT_TRUE(CommonUtils::readLinesFromFile(dir.file("lines.txt"), collect));
    EXPECT_EQ(lines, (std::vector<std::string>{"\"k\" = \"v\";", "// note"}));
    EXPECT_FALSE(CommonUtils::readLinesFromFile(dir.file("missing.txt"), collect));
}

TEST(StringHelperTest, SplitStringAppendsPieces) {
    using Parts = std::vector<std::string>;
    struct Case {
        std::string s, delimiter;
        bool skipEmpty;
        Parts parts;
    };
    const Case cases[] = {
        {"a,b", ",", false, {"a", "b"}},
        {",a,,b,", ",", false, {"", "a", "", "b"}},
        {",a,,b,", ",", true, {"a", "b"}},
        {"a,b,", ",", false, {"a", "b"}},
        {"", ",", false, {}},
        {"abc", ",", false, {"abc"}},
        {"a", "::", false, {"a"}},  // shorter than the delimiter
        {"a::b::", "::", false, {"a", "b"}},
        {"a:::b", "::", false, {"a", ":b"}},  // occurrences never overlap
        {"::::", "::", false, {"", ""}},
        {"abc", "", false, {"abc"}},  // an empty delimiter splits nothing
        {"", "", false, {}},
    };
    for (const Case& c : cases) {
        Parts parts = {"kept"};
        CommonUtils::splitString(c.s, c.delimiter, c.skipEmpty, parts);
        Parts expected = {"kept"};
        expected.insert(expected.end(), c.parts.begin(), c.parts.end());
        EXPECT_EQ(parts, expected) << "'" << c.s << "' by '" << c.delimiter << "'";
    }
}

TEST(StringHelperTest, RandomStrDrawsOneWordPerCharacter) {
    kzq::Random::seed(2024);
    std::string out = "previous";
    const uint64_t before = kzq::Random::wordsDrawn();
    EXPECT_EQ(&CommonUtils::randomStr(out, 16, "AB"), &out);
    EXPECT_EQ(kzq::Random::wordsDrawn() - before, 16u);
    ASSERT_EQ(out.size(), 16u);
    EXPECT_EQ(out.find_first_not_of("AB"), std::string::npos);

    // The same seed gives the characters picked by the same draws.
    kzq::Random::seed(2024);
    std::string expected;
    for (int i = 0; i < 16; ++i) expected.push_back("AB"[kzq::Random::i32RandomUniform(1)]);
    EXPECT_EQ(out, expected);

    const std::string alphabet = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    CommonUtils::randomStr(out, 4000, alphabet);
    std::vector<int> counts(256, 0);
    for (unsigned char c : out) ++counts[c];
    for (char c : alphabet) EXPECT_GT(counts[static_cast<unsigned char>(c)], 20) << c;  // ~64 each

    kzq::Random::seed(7);
    CommonUtils::randomStr(out, 64, "");
    kzq::Random::seed(7);
    for (int i = 0; i < 64; ++i) {
        EXPECT_EQ(static_cast<unsigned char>(out[i]), kzq::Random::i32RandomUniform(255));
    }

    EXPECT_EQ(CommonUtils::randomStr(out, 0, "AB"), "");
}

}  // namespace
