#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "kzq/core/MD5.h"
#include "kzq/core/crc32.h"

namespace {

using kzq::MD5;

std::string hexOf(const std::string& text) {
    MD5 md5;
    md5.update(text);
    std::string hex;
    md5.final(hex, true);
    return hex;
}

std::string upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

struct DigestCase {
    const char* text;
    const char* md5;
};

// The test suite of RFC 1321, appendix A.5.
const DigestCase kRfc1321Suite[] = {
    {"", "d41d8cd98f00b204e9800998ecf8427e"},
    {"a", "0cc175b9c0f1b6a831c399e269772661"},
    {"abc", "900150983cd24fb0d6963f7d28e17f72"},
    {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
    {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
    {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
    {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
     "57edf4a22be3c955ac49da2e2107b67a"},
};

TEST(MD5Test, MatchesTheRfc1321SuiteInUpperCaseHex) {
    for (const DigestCase& c : kRfc1321Suite) {
        const std::string hex = hexOf(c.text);
        EXPECT_EQ(hex.size(), 32u);
        EXPECT_EQ(hex, upper(c.md5)) << '"' << c.text << '"';
    }
}

TEST(MD5Test, AllOutputFormsAgree) {
    MD5 rawHasher;
    rawHasher.update(std::string("abc"));
    unsigned char raw[16];
    rawHasher.final(raw);

    MD5 hexHasher;
    hexHasher.update(std::string("abc"));
    char hex[32];
    hexHasher.final(hex);
    EXPECT_EQ(std::string(hex, 32), "900150983CD24FB0D6963F7D28E17F72");

    MD5 stringHasher;
    stringHasher.update(std::string("abc"));
    std::string bytes;
    stringHasher.final(bytes, false);
    ASSERT_EQ(bytes.size(), 16u);
    EXPECT_EQ(std::memcmp(bytes.data(), raw, 16), 0);
    EXPECT_EQ(raw[0], 0x90);
    EXPECT_EQ(raw[15], 0x72);
}

// Pieces that straddle the 64-byte block edge in every way must hash like one update.
TEST(MD5Test, PiecewiseUpdatesEqualOneUpdate) {
    std::string text;
    for (int i = 0; i < 300; ++i) text.push_back(static_cast<char>(i * 7 + 3));
    const std::string whole = hexOf(text);
    for (size_t piece : {1u, 3u, 55u, 56u, 63u, 64u, 65u, 127u, 200u}) {
        MD5 md5;
        for (size_t at = 0; at < text.size(); at += piece) md5.update(text.substr(at, piece));
        std::string hex;
        md5.final(hex, true);
        EXPECT_EQ(hex, whole) << "piece " << piece;
    }
}

TEST(MD5Test, FinalWipesAndInitRestarts) {
    MD5 md5;
    md5.update(std::string("abc"));
    std::string first;
    md5.final(first, true);
    std::string unInited;
    md5.final(unInited, true);
    EXPECT_NE(unInited, first);  // the wiped state is no digest of anything fed
    md5.init();
    md5.update(std::string("a"));
    std::string again;
    md5.final(again, true);
    EXPECT_EQ(again, upper("0cc175b9c0f1b6a831c399e269772661"));
}

TEST(MD5Test, TransformOfThePaddedEmptyMessageGivesItsDigest) {
    unsigned int state[4] = {0x67452301u, 0xefcdab89u, 0x98badcfeu, 0x10325476u};
    unsigned char block[64] = {0x80};
    MD5::transform(state, block);
    EXPECT_EQ(state[0], 0xd98c1dd4u);  // d41d8cd9 read little-endian
    EXPECT_EQ(state[3], 0x7e42f8ecu);
}

TEST(Crc32Test, StandardCheckValues) {
    struct Case {
        std::string text;
        uint32_t crc;
    };
    const Case cases[] = {
        {"123456789", 0xCBF43926u},
        {"a", 0xE8B7BE43u},
        {"The quick brown fox jumps over the lazy dog", 0x414FA339u},
        {"", 0u},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(kzq::crc32::checksum(c.text), c.crc) << c.text;
        EXPECT_EQ(kzq::crc32::checksum(c.text.data(), static_cast<unsigned int>(c.text.size())), c.crc);
    }
}

}  // namespace
