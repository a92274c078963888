/*
 * Checks ZLibUtil's deflate and inflate against zlib itself and against broken input. A reference
 * stream is made with zlib's own calls and compared byte for byte with the packed result, over
 * payloads that run from one repeated byte to noise that cannot be compressed. The failing cases
 * hand in a string holding "kept" and expect it unchanged, since a call that returns false must
 * leave its output alone.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <string>

#include "kzq/core/ZLibUtil.h"
#include "support/TempDir.h"

namespace {

using kzq::ZLibUtil;

// zlib in one call with the parameters the game's peers expect: raw stream,
// level 9, window bits 15, memory level 9, default strategy.
std::string referenceDeflate(const std::string& in) {
    // The zeroed struct matters: deflateInit2 reads the allocator fields, and null there selects
    // zlib's own allocator.
    z_stream stream{};
    EXPECT_EQ(deflateInit2(&stream, 9, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY), Z_OK);
    // The bound depends on the parameters just set, so it is asked for after deflateInit2. With
    // that much room a single Z_FINISH call can reach Z_STREAM_END.
    std::string out(deflateBound(&stream, in.size()), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
    stream.avail_in = static_cast<uInt>(in.size());
    stream.next_out = reinterpret_cast<Bytef*>(&out[0]);
    stream.avail_out = static_cast<uInt>(out.size());
    EXPECT_EQ(::deflate(&stream, Z_FINISH), Z_STREAM_END);
    // Without the cut to the bytes really written, the unused zeros of the worst-case buffer would
    // spoil the comparison.
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

std::string payloadOf(size_t length, int kind) {
    switch (kind) {
        case 0: return testsupport::recordLikeBytes(length, 7);
        case 1: return std::string(length, 'x');
        default: {
            std::string noise;
            uint32_t x = 12345;
            for (size_t i = 0; i < length; ++i) {
                // Unsigned arithmetic wraps, so the sequence is the same on every run. The top
                // byte is taken because the low bits of such a generator repeat after short
                // periods.
                x = x * 1103515245u + 12345u;
                noise.push_back(static_cast<char>(x >> 24));
            }
            return noise;  // incompressible: the stream outgrows its input
        }
    }
}

TEST(ZLibUtilTest, DeflateIsTheRawLevel9StreamAndInflatesBack) {
    // The lengths go from a single byte to 300000, far more than the 32768 bytes of a 15-bit
    // window.
    for (size_t length : {1u, 2u, 17u, 1000u, 4096u, 300000u}) {
        for (int kind = 0; kind < 3; ++kind) {
            const std::string in = payloadOf(length, kind);
            std::string packed;
            ASSERT_TRUE(ZLibUtil::deflate(in, packed)) << length << "/" << kind;
            EXPECT_EQ(packed, referenceDeflate(in)) << length << "/" << kind;
            std::string unpacked;
            ASSERT_TRUE(ZLibUtil::inflate(packed, unpacked));
            EXPECT_EQ(unpacked, in);
        }
    }
}

TEST(ZLibUtilTest, InPlaceUseThroughTheSameString) {
    std::string data = payloadOf(5000, 0);
    const std::string original = data;
    // Input and output are one object here, so the input must not be cleared or overwritten before
    // it has been read to the end.
    ASSERT_TRUE(ZLibUtil::deflate(data, data));
    ASSERT_TRUE(ZLibUtil::inflate(data, data));
    EXPECT_EQ(data, original);
}

TEST(ZLibUtilTest, EmptyInputFailsBothWays) {
    std::string out = "kept";
    EXPECT_FALSE(ZLibUtil::deflate("", out));
    EXPECT_FALSE(ZLibUtil::inflate("", out));
    EXPECT_EQ(out, "kept");
}

TEST(ZLibUtilTest, EveryTruncationOfAStreamFailsAndLeavesOut) {
    std::string packed;
    ASSERT_TRUE(ZLibUtil::deflate(payloadOf(3000, 0), packed));
    // Starts at 1, as empty input has its own test, and stops one byte short of the whole stream,
    // which would succeed.
    for (size_t cut = 1; cut < packed.size(); ++cut) {
        std::string out = "kept";
        ASSERT_FALSE(ZLibUtil::inflate(packed.substr(0, cut), out)) << "cut at " << cut;
        ASSERT_EQ(out, "kept");
    }
}

TEST(ZLibUtilTest, DamagedStreamsFail) {
    std::string packed;
    ASSERT_TRUE(ZLibUtil::deflate(payloadOf(3000, 0), packed));
    // The explicit lengths keep the zero bytes in the strings; a plain literal would end at the
    // first one.
    const std::string damaged[] = {
        std::string("\x07", 1),                     // reserved block type
        std::string("\x01\x05\x00\x00\x00", 5),     // stored block whose length check is wrong
        std::string(1, '\xff') + packed.substr(1),  // block header overwritten
        "\x78\x9c" + packed,                        // a zlib header where none belongs
    };
    for (const std::string& bad : damaged) {
        std::string out = "kept";
        EXPECT_FALSE(ZLibUtil::inflate(bad, out));
        EXPECT_EQ(out, "kept");
    }
}

TEST(ZLibUtilTest, InflateStopsAtItsBound) {
    const std::string big(100000, '\0');  // compresses about a thousandfold: a small bomb
    std::string packed;
    ASSERT_TRUE(ZLibUtil::deflate(big, packed));
    ASSERT_LT(packed.size(), 200u);
    std::string out = "kept";
    // The bound is inclusive: 99999 is one byte too few for this stream, while exactly 100000 is
    // enough.
    EXPECT_FALSE(ZLibUtil::inflate(packed, out, big.size() - 1));
    EXPECT_EQ(out, "kept");
    EXPECT_TRUE(ZLibUtil::inflate(packed, out, big.size()));
    EXPECT_EQ(out, big);
    EXPECT_GE(ZLibUtil::kMaxInflatedBytes, size_t{64} << 20);  // valid game files stay well inside
}

}  // namespace
