#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "kzq/core/Crypt.h"
#include "kzq/core/RC4.h"

namespace {

using kzq::Crypt;
using kzq::RC4;

std::string toHex(const std::string& bytes) {
    static const char kDigits[] = "0123456789abcdef";
    std::string hex;
    for (unsigned char b : bytes) {
        hex.push_back(kDigits[b >> 4]);
        hex.push_back(kDigits[b & 15]);
    }
    return hex;
}

std::string keyBytes(int first, int count) {
    std::string key;
    for (int i = 0; i < count; ++i) key.push_back(static_cast<char>(first + i));
    return key;
}

TEST(RC4Test, PublishedPlaintextVectors) {
    struct Case {
        const char* key;
        const char* plain;
        const char* cipherHex;
    };
    const Case cases[] = {
        {"Key", "Plaintext", "bbf316e8d940af0ad3"},
        {"Wiki", "pedia", "1021bf0420"},
        {"Secret", "Attack at dawn", "45a01f645fc35b383552544b9bf5"},
    };
    for (const Case& c : cases) {
        RC4 rc4{std::string(c.key)};
        std::string out;
        rc4.crypt(std::string(c.plain), out);
        EXPECT_EQ(toHex(out), c.cipherHex) << c.key;
    }
}

// RFC 6229 keystreams at several offsets: the keystream continues across calls.
TEST(RC4Test, Rfc6229KeystreamsAtOffsets) {
    struct Case {
        std::string key;
        size_t offset;
        const char* keystreamHex;
    };
    const Case cases[] = {
        {keyBytes(1, 5), 0, "b2396305f03dc027ccc3524a0a1118a8"},
        {keyBytes(1, 5), 16, "6982944f18fc82d589c403a47a0d0919"},
        {keyBytes(1, 5), 240, "28cb1132c96ce286421dcaadb8b69eae"},
        {keyBytes(1, 5), 4096, "ff25b58995996707e51fbdf08b34d875"},
        {keyBytes(1, 32), 0, "eaa6bd25880bf93d3f5d1e4ca2611d91"},
        {keyBytes(1, 32), 4096, "f3e4c0a2e02d1d01f7f0a74618af2b48"},
    };
    for (const Case& c : cases) {
        RC4 rc4(reinterpret_cast<const unsigned char*>(c.key.data()), static_cast<int>(c.key.size()));
        std::string skipped(c.offset, '\0');
        rc4.crypt(skipped, skipped);
        unsigned char block[16] = {};
        rc4.crypt(block, block, 16);
        EXPECT_EQ(toHex(std::string(reinterpret_cast<char*>(block), 16)), c.keystreamHex)
            << "key length " << c.key.size() << " offset " << c.offset;
    }
}

TEST(RC4Test, InitRestartsTheKeystreamAndEmptyKeyPassesThrough) {
    RC4 rc4{std::string("Key")};
    std::string out;
    rc4.crypt(std::string("Plaintext"), out);
    rc4.init(reinterpret_cast<const unsigned char*>("Key"), 3);
    std::string again;
    rc4.crypt(std::string("Plaintext"), again);
    EXPECT_EQ(again, out);

    RC4 none{std::string()};
    std::string clear;
    none.crypt(std::string("as is"), clear);
    EXPECT_EQ(clear, "as is");
}

TEST(CryptTest, GoldenBytesOfTheThreeSteps) {
    struct Case {
        std::string key;
        unsigned char offset;
        unsigned char mask;
        std::string plain;
        const char* storedHex;
    };
    const Case cases[] = {
        // RC4 "bbf316e8d940af0ad3", then (b ^ 0x5A) - 3, then reversed.
        {"Key", 3, 0x5A, "Plaintext", "864df21780af49a6de"},
        // Offset and mask 0: only RC4 and the reversal.
        {"Secret", 0, 0, "Attack at dawn", "f59b4b545235385bc35f641fa045"},
        // An empty key skips RC4; the other steps still run.
        {"", 1, 0xFF, "abc", "9b9c9d"},
    };
    for (const Case& c : cases) {
        std::string data = c.plain;
        Crypt::encrypt(data, c.key, c.offset, c.mask);
        EXPECT_EQ(toHex(data), c.storedHex) << c.plain;
        Crypt::decrypt(data, c.key, c.offset, c.mask);
        EXPECT_EQ(data, c.plain);
    }
}

TEST(CryptTest, RoundTripsEveryLengthAndKeepsIt) {
    std::string data;
    for (int length = 0; length <= 70; ++length) {
        const std::string plain = data;
        std::string work = plain;
        Crypt::encrypt(work, "file key", 0x2F, 0xA5);
        ASSERT_EQ(work.size(), plain.size());
        if (length > 1) {
            EXPECT_NE(work, plain);
        }
        Crypt::decrypt(work, "file key", 0x2F, 0xA5);
        ASSERT_EQ(work, plain) << "length " << length;
        data.push_back(static_cast<char>(length * 31));
    }
    // The pointer form on one byte: the reversal does nothing.
    unsigned char one = 0x42;
    Crypt::encrypt(&one, 1, "k", 7, 0x11);
    Crypt::decrypt(&one, 1, "k", 7, 0x11);
    EXPECT_EQ(one, 0x42);
}

}  // namespace
