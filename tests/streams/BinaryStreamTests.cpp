/*
 * Pins down the byte format of BinaryStream, its read rules, and the coder that turns a read
 * exception into false. Expected bytes are written as hex text and converted by the helpers in
 * ByteText.h. The Values record serves both the round trip and the truncation test. Reading moves
 * a position and leaves the bytes alone, which is why a const stream can be read and rewound.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <tuple>

#include "ByteText.h"
#include "engine/testing/LogCapture.h"
#include "kzq/core/BinaryStream.h"
#include "kzq/core/BinaryStreamCoder.h"
#include "kzq/core/BinaryStreamException.h"
#include "kzq/core/StreamObj.h"

namespace {

using engine::testing::LogCapture;
using kzq::BinaryStream;
using kzq::BinaryStreamException;
using streamtest::bytes;
using streamtest::hex;

// One value of every type the stream writes, read back in the same order.
struct Values : kzq::BinaryStreamObj {
    bool flag = false;
    signed char sc = 0;
    unsigned char uc = 0;
    short s = 0;
    unsigned short us = 0;
    int i = 0;
    unsigned int u = 0;
    int64_t l = 0;
    long long ll = 0;
    unsigned long long ull = 0;
    float f = 0;
    double d = 0;
    std::string text;

    // The bytes carry no names or type marks, so decode has to read the fields in exactly this
    // order; swapping two would read one field's bytes as another's.
    void encode(BinaryStream& out) const override {
        out << flag << sc << uc << s << us << i << u << l << ll << ull << f << d << text;
    }
    void decode(const BinaryStream& in) override {
        in >> flag >> sc >> uc >> s >> us >> i >> u >> l >> ll >> ull >> f >> d >> text;
    }
    // Used for comparing whole records. A new field has to be added here too, or the round trip
    // would not notice that it was lost.
    auto tied() const { return std::tie(flag, sc, uc, s, us, i, u, l, ll, ull, f, d, text); }
};

// The values show up mistakes of sign and width: 250 and 65000 lie above the signed ranges of
// their sizes, and -300 needs both bytes of a short. The truncation test also relies on flag being
// true and sc being -2.
Values filledValues() {
    Values v;
    v.flag = true;
    v.sc = -2;
    v.uc = 250;
    v.s = -300;
    v.us = 65000;
    v.i = -123456789;
    v.u = 4000000000u;
    v.l = -(1LL << 62);
    v.ll = 1234567890123LL;
    v.ull = std::numeric_limits<unsigned long long>::max();
    v.f = 1.5f;
    v.d = -0.1;
    // The explicit length keeps the byte after the embedded zero, where a C string would end.
    v.text = std::string("a\0b", 3);
    return v;
}

TEST(BinaryStreamTest, WritesTheDocumentedLittleEndianBytes) {
    BinaryStream example;
    example << 1 << "ab" << true;
    // Four bytes for the int, four for the length 2, two characters and one byte for the bool make
    // 11.
    EXPECT_EQ(hex(example.data()), "01 00 00 00 02 00 00 00 61 62 01");

    struct Case {
        std::function<void(BinaryStream&)> write;
        const char* expected;
    };
    // Strings and nested streams share one form, a four-byte length and then the bytes, and a null
    // C string is written like an empty one. For 1.0f the bit pattern 3F800000 comes out lowest
    // byte first.
    const Case cases[] = {
        {[](BinaryStream& s) { s << false; }, "00"},
        {[](BinaryStream& s) { s << static_cast<signed char>(-1); }, "FF"},
        {[](BinaryStream& s) { s << static_cast<short>(-2); }, "FE FF"},
        {[](BinaryStream& s) { s << static_cast<unsigned short>(0x1234); }, "34 12"},
        {[](BinaryStream& s) { s << 0x01020304u; }, "04 03 02 01"},
        {[](BinaryStream& s) { s << static_cast<int64_t>(-2); }, "FE FF FF FF FF FF FF FF"},
        {[](BinaryStream& s) { s << 0x0102030405060708ULL; }, "08 07 06 05 04 03 02 01"},
        {[](BinaryStream& s) { s << 1.0f; }, "00 00 80 3F"},
        {[](BinaryStream& s) { s << 1.0; }, "00 00 00 00 00 00 F0 3F"},
        {[](BinaryStream& s) { s << std::string(); }, "00 00 00 00"},
        {[](BinaryStream& s) { s << static_cast<const char*>(nullptr); }, "00 00 00 00"},
        {[](BinaryStream& s) { s << BinaryStream(std::string("xy")); }, "02 00 00 00 78 79"},
    };
    for (const Case& c : cases) {
        BinaryStream s;
        c.write(s);
        EXPECT_EQ(hex(s.data()), c.expected);
    }
}

TEST(BinaryStreamTest, EveryTypeRoundTrips) {
    const Values original = filledValues();
    std::string data;
    kzq::BinaryStreamCoder().encode(original, data);
    Values decoded;
    ASSERT_TRUE(kzq::BinaryStreamCoder().decode(data, decoded));
    EXPECT_TRUE(decoded.tied() == original.tied());
}

TEST(BinaryStreamTest, ReadsWithoutRemovingBytes) {
    const BinaryStream s(bytes("01 00 00 00 02 00 00 00 61 62 05"));
    int i = 0;
    std::string text = "x";
    bool flag = false;
    s >> i >> text >> flag;
    EXPECT_EQ(i, 1);
    EXPECT_EQ(text, "xab");  // appended, not replaced
    EXPECT_TRUE(flag);       // any byte other than 0
    EXPECT_EQ(s.remainingBytes(), 0u);
    EXPECT_EQ(s.data().size(), 11u);
    s.beginRead();
    EXPECT_EQ(s.remainingBytes(), 11u);
    EXPECT_EQ(s.verifyRemainingBytes(11), 11u);
    // Asking for exactly what is left is allowed; one byte more throws.
    EXPECT_THROW(s.verifyRemainingBytes(12), BinaryStreamException);
}

TEST(BinaryStreamTest, ShortReadsThrowAndConsumeNothing) {
    const BinaryStream three(bytes("01 02 03"));
    int i = 7;
    EXPECT_THROW(three >> i, BinaryStreamException);
    EXPECT_EQ(i, 7);
    EXPECT_EQ(three.remainingBytes(), 3u);

    // String lengths that run past the end, including lengths of 2^31 and more
    // that a signed comparison would take for negative ones.
    for (const char* data : {"FF FF FF FF 61 62", "00 00 00 80 61", "03 00 00 00 61 62", "02 00 00"}) {
        const BinaryStream s(bytes(data));
        std::string text = "keep";
        EXPECT_THROW(s >> text, BinaryStreamException) << data;
        EXPECT_EQ(text, "keep") << data;
        // The length counts as part of the string: even where its four bytes could be read, the
        // position is back in front of them after the throw.
        EXPECT_EQ(s.remainingBytes(), s.data().size()) << data;
    }
}

TEST(BinaryStreamTest, CoderReportsEveryTruncationAsFalse) {
    std::string data;
    kzq::BinaryStreamCoder().encode(filledValues(), data);
    LogCapture log;
    // Each proper prefix has to fail, because the last field is a string: with only its final byte
    // cut off, its length of 3 exceeds the two bytes left.
    for (size_t n = 0; n < data.size(); ++n) {
        Values decoded;
        EXPECT_FALSE(kzq::BinaryStreamCoder().decode(data.substr(0, n), decoded)) << n;
    }
    EXPECT_EQ(log.count("error:BinaryStreamCoder decode exception"), data.size());

    // Bytes left over after the record are ignored.
    Values decoded;
    EXPECT_TRUE(kzq::BinaryStreamCoder().decode(data + "extra", decoded));
    // The values read before a failure are kept.
    Values partial;
    // Three bytes cover flag, sc and uc; the two-byte s then finds nothing and throws.
    EXPECT_FALSE(kzq::BinaryStreamCoder().decode(data.substr(0, 3), partial));
    EXPECT_TRUE(partial.flag);
    EXPECT_EQ(partial.sc, -2);
}

TEST(BinaryStreamTest, AStreamAsARecordAndSwap) {
    BinaryStream inner(std::string("ab"));
    BinaryStream outer;
    // The length written before inner's bytes tells the reader where they stop and the 5 begins.
    outer << inner << 5;
    // Starts out non-empty to show that reading a stream appends, as reading a string does.
    BinaryStream back(std::string("x"));
    int five = 0;
    outer >> back >> five;
    EXPECT_EQ(back.data(), "xab");
    EXPECT_EQ(five, 5);

    BinaryStream a(std::string("aa"));
    BinaryStream b(std::string("bbb"));
    unsigned char first = 0;
    a >> first;
    // The read position travels with the bytes: a had one of its two bytes read, so b ends up with
    // one remaining and a with all three of "bbb".
    a.swap(b);
    EXPECT_EQ(a.data(), "bbb");
    EXPECT_EQ(a.remainingBytes(), 3u);
    EXPECT_EQ(b.remainingBytes(), 1u);
}

}  // namespace
