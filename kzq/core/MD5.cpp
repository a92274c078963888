/*
 * Computes an MD5 digest over data that arrives in pieces. update gathers bytes in buffer_ until a
 * 64-byte block is full, and transform folds each full block into state_. final feeds the padding
 * and the message length through update as well, so the last block takes the same path, then
 * writes out the registers; the other two forms of final build on the raw-byte one. bitCount_
 * serves both as the message length and, in bytes modulo the block size, as the fill level of
 * buffer_.
 */
#include "kzq/core/MD5.h"

#include <cstring>

namespace kzq {
namespace {

constexpr unsigned int kInitialState[4] = {0x67452301u, 0xefcdab89u, 0x98badcfeu, 0x10325476u};

// Per-round shift amounts and the sine-derived constants of the reference.
constexpr unsigned int kShift[64] = {7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22,
                                     5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20,
                                     4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23,
                                     6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21};

constexpr unsigned int kSine[64] = {
    0xd76aa478u, 0xe8c7b756u, 0x242070dbu, 0xc1bdceeeu, 0xf57c0fafu, 0x4787c62au, 0xa8304613u, 0xfd469501u,
    0x698098d8u, 0x8b44f7afu, 0xffff5bb1u, 0x895cd7beu, 0x6b901122u, 0xfd987193u, 0xa679438eu, 0x49b40821u,
    0xf61e2562u, 0xc040b340u, 0x265e5a51u, 0xe9b6c7aau, 0xd62f105du, 0x02441453u, 0xd8a1e681u, 0xe7d3fbc8u,
    0x21e1cde6u, 0xc33707d6u, 0xf4d50d87u, 0x455a14edu, 0xa9e3e905u, 0xfcefa3f8u, 0x676f02d9u, 0x8d2a4c8au,
    0xfffa3942u, 0x8771f681u, 0x6d9d6122u, 0xfde5380cu, 0xa4beea44u, 0x4bdecfa9u, 0xf6bb4b60u, 0xbebfbc70u,
    0x289b7ec6u, 0xeaa127fau, 0xd4ef3085u, 0x04881d05u, 0xd9d4d039u, 0xe6db99e5u, 0x1fa27cf8u, 0xc4ac5665u,
    0xf4292244u, 0x432aff97u, 0xab9423a7u, 0xfc93a039u, 0x655b59c3u, 0x8f0ccc92u, 0xffeff47du, 0x85845dd1u,
    0x6fa87e4fu, 0xfe2ce6e0u, 0xa3014314u, 0x4e0811a1u, 0xf7537e82u, 0xbd3af235u, 0x2ad7d2bbu, 0xeb86d391u};

// n must be 1 to 31, since a shift by 32 is undefined; kShift holds 4 to 23.
inline unsigned int rotateLeft(unsigned int x, unsigned int n) { return (x << n) | (x >> (32u - n)); }

// Takes the bit of y where x is 1 and the bit of z where x is 0; roundG chooses between x and y by
// z.
inline unsigned int roundF(unsigned int x, unsigned int y, unsigned int z) { return (x & y) | (~x & z); }
inline unsigned int roundG(unsigned int x, unsigned int y, unsigned int z) { return (x & z) | (y & ~z); }
inline unsigned int roundH(unsigned int x, unsigned int y, unsigned int z) { return x ^ y ^ z; }
inline unsigned int roundI(unsigned int x, unsigned int y, unsigned int z) { return y ^ (x | ~z); }

// The message word each of the 64 steps reads.
constexpr unsigned int wordIndex(unsigned int i) {
    // Each round reads all sixteen words once, in its own order: step 17 reads word (5 * 17 + 1) %
    // 16 = 6.
    return i < 16 ? i : i < 32 ? (5 * i + 1) % 16 : i < 48 ? (3 * i + 5) % 16 : (7 * i) % 16;
}

// One step: w = next + ((w + f + word + constant) <<< shift).
inline void step(unsigned int& w, unsigned int f, unsigned int word, unsigned int i, unsigned int next) {
    w = next + rotateLeft(w + f + word + kSine[i], kShift[i]);
}

// Sixteen steps of one round; the registers rotate roles every step.
template <unsigned int (*F)(unsigned int, unsigned int, unsigned int)>
inline void round16(unsigned int first, unsigned int& a, unsigned int& b, unsigned int& c, unsigned int& d,
                    const unsigned int* x) {
    // Four steps update a, d, c and b in turn, each using the value just written as its next
    // argument; after the fourth the roles are back where they began, so no registers have to be
    // moved.
    for (unsigned int i = first; i < first + 16; i += 4) {
        step(a, F(b, c, d), x[wordIndex(i)], i, b);
        step(d, F(a, b, c), x[wordIndex(i + 1)], i + 1, a);
        step(c, F(d, a, b), x[wordIndex(i + 2)], i + 2, d);
        step(b, F(c, d, a), x[wordIndex(i + 3)], i + 3, c);
    }
}

void storeLittleEndian32(unsigned int value, unsigned char* out) {
    for (int i = 0; i < 4; ++i) out[i] = static_cast<unsigned char>(value >> (8 * i));
}

}  // namespace

MD5::MD5() { init(); }

void MD5::init() {
    std::memcpy(state_, kInitialState, sizeof(state_));
    bitCount_ = 0;
    std::memset(buffer_, 0, sizeof(buffer_));
}

void MD5::transform(unsigned int* state, unsigned char const* block) {
    unsigned int x[16];
    for (int i = 0; i < 16; ++i) {
        // Built byte by byte, lowest first, so the result depends on neither the host's byte order
        // nor the block's alignment: 01 02 00 00 gives 0x201.
        x[i] = static_cast<unsigned int>(block[4 * i]) | (static_cast<unsigned int>(block[4 * i + 1]) << 8) |
               (static_cast<unsigned int>(block[4 * i + 2]) << 16) |
               (static_cast<unsigned int>(block[4 * i + 3]) << 24);
    }
    unsigned int a = state[0], b = state[1], c = state[2], d = state[3];
    round16<roundF>(0, a, b, c, d, x);
    round16<roundG>(16, a, b, c, d, x);
    round16<roundH>(32, a, b, c, d, x);
    round16<roundI>(48, a, b, c, d, x);
    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
}

void MD5::update(unsigned char const* data, unsigned int length) {
    // Has to be read before bitCount_ grows by the new length.
    unsigned int used = static_cast<unsigned int>((bitCount_ / 8) % kBlockBytes);
    bitCount_ += static_cast<uint64_t>(length) * 8;
    unsigned int offset = 0;
    if (used > 0) {
        const unsigned int room = kBlockBytes - used;
        // With 60 bytes held and 10 coming, room is 4: four bytes complete the block, and the
        // other six end up at the start of buffer_.
        if (length < room) {
            std::memcpy(buffer_ + used, data, length);
            return;
        }
        std::memcpy(buffer_ + used, data, room);
        transform(state_, buffer_);
        offset = room;
    }
    // offset never exceeds length, so the unsigned difference cannot wrap.
    for (; length - offset >= kBlockBytes; offset += kBlockBytes) transform(state_, data + offset);
    if (offset < length) std::memcpy(buffer_, data + offset, length - offset);
}

void MD5::update(std::string const& data) {
    update(reinterpret_cast<unsigned char const*>(data.data()), static_cast<unsigned int>(data.size()));
}

void MD5::final(unsigned char (&digest)[kDigestBytes]) {
    unsigned char lengthBytes[8];
    // Saved before padding, because the update calls below add to bitCount_ too.
    for (int i = 0; i < 8; ++i) lengthBytes[i] = static_cast<unsigned char>(bitCount_ >> (8 * i));
    // Pad with 0x80 and zeros up to 56 bytes mod 64, then the 64-bit bit count.
    const unsigned int used = static_cast<unsigned int>((bitCount_ / 8) % kBlockBytes);
    // Between 1 and 64, so the 0x80 byte always goes in and kPadding is long enough: 3 bytes held
    // take 53, 56 held take 64.
    const unsigned int padding = (used < 56) ? (56 - used) : (120 - used);
    static constexpr unsigned char kPadding[kBlockBytes] = {0x80};
    update(kPadding, padding);
    // These eight bytes fill the block exactly, so transform has run on it before state_ is read.
    update(lengthBytes, sizeof(lengthBytes));
    for (int i = 0; i < 4; ++i) storeLittleEndian32(state_[i], digest + 4 * i);
    std::memset(state_, 0, sizeof(state_));
    bitCount_ = 0;
    std::memset(buffer_, 0, sizeof(buffer_));
}

void MD5::final(char (&hex)[kHexChars]) {
    unsigned char digest[kDigestBytes];
    final(digest);
    static constexpr char kHexDigits[] = "0123456789ABCDEF";
    for (unsigned int i = 0; i < kDigestBytes; ++i) {
        // High half first, so the byte 0x3a becomes "3A".
        hex[2 * i] = kHexDigits[digest[i] >> 4];
        hex[2 * i + 1] = kHexDigits[digest[i] & 0x0f];
    }
}

void MD5::final(std::string& out, bool hex) {
    if (hex) {
        char text[kHexChars];
        final(text);
        out.assign(text, kHexChars);
    } else {
        unsigned char digest[kDigestBytes];
        final(digest);
        out.assign(reinterpret_cast<char const*>(digest), kDigestBytes);
    }
}

}  // namespace kzq
