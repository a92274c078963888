/*
 * Converts bytes to Base64 text and back, three bytes to four characters. The buffer forms do the
 * work and return malloc memory that the caller must free; the std::string forms wrap them and
 * free it themselves. Encoding pads the last group, while decoding also accepts unpadded text,
 * stops at the first pad and skips characters outside the alphabet.
 */
#include "kzq/core/Base64.h"

#include <cstdint>
#include <cstdlib>

namespace kzq {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char kPad = '=';
constexpr int kNotInAlphabet = -1;

struct DecodeTable {
    int value[256];
    DecodeTable() {
        for (int& v : value) v = kNotInAlphabet;
        for (int k = 0; k < 64; ++k) value[static_cast<unsigned char>(kAlphabet[k])] = k;
    }
};

// The cast keeps the index within 0 to 255 where char is signed. The table is built once, on the
// first call.
int sextetOf(char c) {
    static const DecodeTable table;
    return table.value[static_cast<unsigned char>(c)];
}

// malloc(0) may give null; the buffer forms return null only on failure.
char* allocate(size_t bytes) { return static_cast<char*>(std::malloc(bytes > 0 ? bytes : 1)); }

// The bytes a partial group of `filled` sextets adds; -1 when it cannot end there.
int bytesOfPartialGroup(int filled) {
    // Two sextets hold 12 bits, enough for one byte, and three hold 18, enough for two; a single
    // sextet has 6 bits, less than a byte.
    switch (filled) {
        case 0: return 0;
        case 2: return 1;
        case 3: return 2;
        default: return -1;
    }
}

}  // namespace

char* Base64::encode(char const* data, unsigned int length, unsigned int& outLength) {
    outLength = 0;
    // Computed in 64 bits because the result can pass 32: 3221225469 bytes still fit as 4294967292
    // characters, one byte more does not. The limit also keeps k + 3 in the loop from wrapping.
    const uint64_t encoded = (static_cast<uint64_t>(length) + 2) / 3 * 4;
    if (encoded > UINT32_MAX) return nullptr;
    char* out = allocate(static_cast<size_t>(encoded));
    if (out == nullptr) return nullptr;
    const unsigned char* in = reinterpret_cast<const unsigned char*>(data);
    size_t o = 0;
    unsigned int k = 0;
    for (; k + 3 <= length; k += 3) {
        const uint32_t group = (uint32_t{in[k]} << 16) | (uint32_t{in[k + 1]} << 8) | in[k + 2];
        out[o++] = kAlphabet[(group >> 18) & 0x3f];
        out[o++] = kAlphabet[(group >> 12) & 0x3f];
        out[o++] = kAlphabet[(group >> 6) & 0x3f];
        out[o++] = kAlphabet[group & 0x3f];
    }
    const unsigned int rest = length - k;
    if (rest > 0) {
        // Missing bytes count as zero: "M" (0x4D) gives the group 0x4D0000, whose sextets 19 and
        // 16 make "TQ==".
        const uint32_t group = (uint32_t{in[k]} << 16) | (rest == 2 ? uint32_t{in[k + 1]} << 8 : 0u);
        out[o++] = kAlphabet[(group >> 18) & 0x3f];
        out[o++] = kAlphabet[(group >> 12) & 0x3f];
        out[o++] = rest == 2 ? kAlphabet[(group >> 6) & 0x3f] : kPad;
        out[o++] = kPad;
    }
    outLength = static_cast<unsigned int>(o);
    return out;
}

char* Base64::decode(char const* text, unsigned int length, unsigned int& outLength) {
    outLength = 0;
    // Three bytes for each four characters, plus room for a partial group: 7 characters reserve 6
    // bytes and yield at most 5.
    char* out = allocate(static_cast<size_t>(length) / 4 * 3 + 3);
    if (out == nullptr) return nullptr;
    size_t o = 0;
    uint32_t group = 0;
    int filled = 0;
    for (unsigned int k = 0; k < length && text[k] != kPad; ++k) {
        const int sextet = sextetOf(text[k]);
        if (sextet == kNotInAlphabet) continue;
        group = (group << 6) | static_cast<uint32_t>(sextet);
        if (++filled == 4) {
            out[o++] = static_cast<char>(group >> 16);
            out[o++] = static_cast<char>(group >> 8);
            out[o++] = static_cast<char>(group);
            group = 0;
            filled = 0;
        }
    }
    const int extra = bytesOfPartialGroup(filled);
    if (extra < 0) {
        std::free(out);
        return nullptr;
    }
    // Moves a partial group to where a full one would stand: "TWE=" leaves 79236, which shifted by
    // 6 bits is 0x4D6100, and its top two bytes are "Ma".
    group <<= 6 * (4 - filled);
    if (extra >= 1) out[o++] = static_cast<char>(group >> 16);
    if (extra >= 2) out[o++] = static_cast<char>(group >> 8);
    outLength = static_cast<unsigned int>(o);
    return out;
}

void Base64::encode(std::string const& data, std::string& out) {
    unsigned int length = 0;
    char* encoded = encode(data.data(), static_cast<unsigned int>(data.size()), length);
    if (encoded == nullptr) {
        // An empty out therefore stands for a failure as well as for empty data.
        out.clear();
        return;
    }
    out.assign(encoded, length);
    std::free(encoded);
}

bool Base64::decode(std::string const& text, std::string& out) {
    unsigned int length = 0;
    char* decoded = decode(text.data(), static_cast<unsigned int>(text.size()), length);
    // out keeps its old content on failure. It may be the same string as text, since the bytes are
    // decoded into a separate buffer.
    if (decoded == nullptr) return false;
    out.assign(decoded, length);
    std::free(decoded);
    return true;
}

}  // namespace kzq
