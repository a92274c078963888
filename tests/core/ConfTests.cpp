// INI reading: sections, keys, comments, faulty lines and typed reads.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <string>

#include "engine/testing/LogCapture.h"
#include "kzq/core/Conf.h"

namespace {

using Sections = std::map<std::string, std::map<std::string, std::string>>;

// Every section and key of conf, for comparing whole results.
Sections dump(const kzq::Conf& conf, const Sections& names) {
    Sections out;
    for (const auto& section : names) {
        const kzq::Conf::Section* values = conf.getSection(section.first);
        if (values != nullptr) out[section.first] = *values;
    }
    return out;
}

TEST(ConfTest, LoadContentCases) {
    struct Case {
        const char* name;
        std::string text;
        bool ok;
        Sections expected;
        const char* logged;  // the error line, or null
    };
    const Case cases[] = {
        {"sections, spaces, comments",
         "[ main ]\nkey = some value   \n; note\n# note\n\n[other]\nx=1\n",
         true,
         {{"main", {{"key", "some value"}}}, {"other", {{"x", "1"}}}},
         nullptr},
        {"CR LF and CR endings, last line without end",
         "[s]\r\na=1\r\rb=2",
         true,
         {{"s", {{"a", "1"}, {"b", "2"}}}},
         nullptr},
        {"first '=' splits, later key replaces",
         "[s]\na = b = c\na2=x\na2 = y\n",
         true,
         {{"s", {{"a", "b = c"}, {"a2", "y"}}}},
         nullptr},
        {"text after ']' ignored, empty section kept",
         "[s] trailing\n[empty]\n",
         true,
         {{"s", {}}, {"empty", {}}},
         nullptr},
        {"keys before any header go to the unnamed section",
         "top=1\n[s]\nk=v\n",
         true,
         {{"", {{"top", "1"}}}, {"s", {{"k", "v"}}}},
         nullptr},
        {"sections and keys are case sensitive",
         "[S]\nK=1\n[s]\nk=2\n",
         true,
         {{"S", {{"K", "1"}}}, {"s", {{"k", "2"}}}},
         nullptr},
        {"only line ends and blanks", "\r\n\n   \n\t\n", true, {}, nullptr},
        // Blank lines are not counted: the faulty line is the second one handed over.
        {"empty value stops the reading",
         "[s]\n\n\na=1\nkey =\nb=2\n",
         false,
         {{"s", {{"a", "1"}}}},
         "error:Conf::loadConfig, error in line 3 : 'key ='"},
        {"header without ']'", "[open\na=1\n", false, {}, "error:Conf::loadConfig, error in line 1 : '[open'"},
        {"line without '='",
         "[s]\n  just words  \n",
         false,
         {{"s", {}}},
         "error:Conf::loadConfig, error in line 2 : 'just words'"},
        {"empty key", "[s]\n = v\n", false, {{"s", {}}}, "error:Conf::loadConfig, error in line 2 : '= v'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::testing::LogCapture log;
        kzq::Conf conf;
        EXPECT_EQ(conf.loadContent(c.text), c.ok);
        Sections probe = c.expected;
        for (const char* name : {"", "s", "S", "main", "other", "empty", "open"}) probe[name];
        EXPECT_EQ(dump(conf, probe), c.expected);
        if (c.logged != nullptr) {
            EXPECT_EQ(log.lines(), std::vector<std::string>{c.logged});
        } else {
            EXPECT_EQ(log.count("error:"), 0u);
        }
    }
}

TEST(ConfTest, TypedReads) {
    kzq::Conf conf;
    ASSERT_TRUE(
        conf.loadContent("[n]\ni=42\nneg=-7\nlead=12abc\nword=abc\nhuge=99999999999\nf=2.5\nexp=1e3\nfar=1e300\n"));
    struct IntCase {
        const char* key;
        int expected;
    };
    for (const IntCase& c : {IntCase{"i", 42}, IntCase{"neg", -7}, IntCase{"lead", 12}, IntCase{"word", 0},
                             IntCase{"huge", std::numeric_limits<int>::max()}, IntCase{"f", 2}}) {
        SCOPED_TRACE(c.key);
        int out = -1;
        EXPECT_TRUE(conf.getInt("n", c.key, out));
        EXPECT_EQ(out, c.expected);
    }
    struct FloatCase {
        const char* key;
        float expected;
    };
    for (const FloatCase& c : {FloatCase{"f", 2.5f}, FloatCase{"exp", 1000.0f}, FloatCase{"word", 0.0f},
                               FloatCase{"far", std::numeric_limits<float>::infinity()}}) {
        SCOPED_TRACE(c.key);
        float out = -1.0f;
        EXPECT_TRUE(conf.getFloat("n", c.key, out));
        EXPECT_EQ(out, c.expected);
    }
    std::string s = "untouched";
    EXPECT_TRUE(conf.getString("n", "lead", s));
    EXPECT_EQ(s, "12abc");
}

TEST(ConfTest, MissingSectionOrKeyLeavesOutputUntouched) {
    kzq::Conf conf;
    conf.put("s", "k", "5");
    std::string s = "untouched";
    int i = -1;
    float f = -1.0f;
    EXPECT_FALSE(conf.getString("s", "missing", s));
    EXPECT_FALSE(conf.getString("missing", "k", s));
    EXPECT_FALSE(conf.getInt("s", "missing", i));
    EXPECT_FALSE(conf.getFloat("missing", "k", f));
    EXPECT_EQ(s, "untouched");
    EXPECT_EQ(i, -1);
    EXPECT_EQ(f, -1.0f);
    EXPECT_EQ(conf.getSection("missing"), nullptr);

    EXPECT_TRUE(conf.getInt("s", "k", i));
    EXPECT_EQ(i, 5);
    conf.put("s", "k", "6");  // put replaces
    EXPECT_TRUE(conf.getString("s", "k", s));
    EXPECT_EQ(s, "6");
}

TEST(ConfTest, LoadConfigReadsAFileAndFailsOnAMissingOne) {
    const std::string path = ::testing::TempDir() + "conf_test_" + std::to_string(getpid()) + ".ini";
    FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    const std::string text = "[net]\nhost = 10.0.0.1\nport=8080\n";
    ASSERT_EQ(std::fwrite(text.data(), 1, text.size(), file), text.size());
    std::fclose(file);

    kzq::Conf conf;
    EXPECT_TRUE(conf.loadConfig(path));
    int port = 0;
    EXPECT_TRUE(conf.getInt("net", "port", port));
    EXPECT_EQ(port, 8080);
    std::remove(path.c_str());

    kzq::Conf missing;
    EXPECT_FALSE(missing.loadConfig(path));
    EXPECT_FALSE(missing.loadConfig(::testing::TempDir()));  // a directory is no file
}

}  // namespace
