#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "kzq/core/Base64.h"

namespace {

using kzq::Base64;

// RFC 4648, section 10.
struct Vector {
    std::string plain;
    std::string encoded;
};
const Vector kRfc4648[] = {
    {"", ""},
    {"f", "Zg=="},
    {"fo", "Zm8="},
    {"foo", "Zm9v"},
    {"foob", "Zm9vYg=="},
    {"fooba", "Zm9vYmE="},
    {"foobar", "Zm9vYmFy"},
};

TEST(Base64Test, EncodesAndDecodesTheRfc4648Vectors) {
    for (const Vector& v : kRfc4648) {
        std::string encoded;
        Base64::encode(v.plain, encoded);
        EXPECT_EQ(encoded, v.encoded);
        std::string decoded = "stale";
        ASSERT_TRUE(Base64::decode(v.encoded, decoded)) << v.encoded;
        EXPECT_EQ(decoded, v.plain);
    }
}

TEST(Base64Test, BufferFormsAreMallocedAndNotTerminated) {
    unsigned int length = 99;
    char* encoded = Base64::encode("foob", 4, length);
    ASSERT_NE(encoded, nullptr);
    EXPECT_EQ(std::string(encoded, length), "Zm9vYg==");
    std::free(encoded);

    char* empty = Base64::encode("", 0, length);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(length, 0u);
    std::free(empty);

    char* decoded = Base64::decode("Zm9vYmFy", 8, length);
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(std::string(decoded, length), "foobar");
    std::free(decoded);
}

TEST(Base64Test, AllByteValuesRoundTrip) {
    std::string bytes;
    for (int i = 0; i < 256; ++i) bytes.push_back(static_cast<char>(i));
    for (size_t cut = 250; cut <= 256; ++cut) {
        std::string encoded, decoded;
        Base64::encode(bytes.substr(0, cut), encoded);
        ASSERT_TRUE(Base64::decode(encoded, decoded));
        EXPECT_EQ(decoded, bytes.substr(0, cut));
    }
}

TEST(Base64Test, LenientAndMalformedTexts) {
    struct Case {
        std::string text;
        bool ok;
        std::string plain;
    };
    const Case cases[] = {
        {"Zm9v\r\nYmFy", true, "foobar"},   // line breaks skipped
        {" Zm 9v\tYg = = ", true, "foob"},  // spaces skipped
        {"Zm8=Zm9v", true, "fo"},           // text after the first "=" ignored
        {"Zg==garbage!", true, "f"},
        {"Zm9v=", true, "foo"},  // "=" opening a group just ends
        {"Zg", true, "f"},       // unpadded tail decodes as if padded
        {"Zm8", true, "fo"},
        {"Z===", false, ""},  // "=" after one character of a group
        {"Zm9vZ=", false, ""},
        {"Zm9vZ", false, ""},  // a lone last character
        {"!!!!", true, ""},    // nothing of the alphabet at all
    };
    for (const Case& c : cases) {
        std::string out = "untouched";
        EXPECT_EQ(Base64::decode(c.text, out), c.ok) << c.text;
        EXPECT_EQ(out, c.ok ? c.plain : "untouched") << c.text;
        unsigned int length = 77;
        char* buffer = Base64::decode(c.text.data(), static_cast<unsigned int>(c.text.size()), length);
        EXPECT_EQ(buffer != nullptr, c.ok);
        if (!c.ok) {
            EXPECT_EQ(length, 0u);
        }
        std::free(buffer);
    }
}

}  // namespace
