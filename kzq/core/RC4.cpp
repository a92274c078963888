/*
 * Enciphers and deciphers with the same operation, an XOR with a keystream that init derives from
 * the key. crypt advances the permutation and both indexes, so deciphering has to start from a
 * fresh init and take the bytes in the same order. The string form works in place through the
 * pointer form.
 */
#include "kzq/core/RC4.h"

#include <cstring>
#include <utility>

namespace kzq {

RC4::RC4(unsigned char const* key, int keyLength) { init(key, keyLength); }

RC4::RC4(std::string const& key)
    : RC4(reinterpret_cast<unsigned char const*>(key.data()), static_cast<int>(key.size())) {}

void RC4::init(unsigned char const* key, int keyLength) {
    for (int k = 0; k < 256; ++k) permutation_[k] = static_cast<unsigned char>(k);
    i_ = 0;
    j_ = 0;
    // Tested before the key schedule, where k % keyLength would divide by zero for an empty key.
    passThrough_ = (key == nullptr || keyLength <= 0);
    if (passThrough_) return;
    unsigned char j = 0;
    for (int k = 0; k < 256; ++k) {
        // The cast keeps the sum modulo 256, so j stays a valid index: 200 + 100 gives 44.
        j = static_cast<unsigned char>(j + permutation_[k] + key[k % keyLength]);
        std::swap(permutation_[k], permutation_[j]);
    }
}

void RC4::crypt(unsigned char const* in, unsigned char* out, int length) {
    if (length <= 0) return;
    if (passThrough_) {
        if (in != out) std::memmove(out, in, static_cast<size_t>(length));
        return;
    }
    // Locals, not members: stores through out may alias any byte, which
    // would force the indexes back to memory on every step.
    unsigned char i = i_;
    unsigned char j = j_;
    unsigned char* s = permutation_;
    for (int k = 0; k < length; ++k) {
        i = static_cast<unsigned char>(i + 1);
        const unsigned char si = s[i];
        j = static_cast<unsigned char>(j + si);
        const unsigned char sj = s[j];
        s[i] = sj;
        s[j] = si;
        // The swap does not change si + sj, and the cast wraps it into the table. in[k] is read
        // before out[k] is written, which lets both be the same buffer.
        out[k] = static_cast<unsigned char>(in[k] ^ s[static_cast<unsigned char>(si + sj)]);
    }
    i_ = i;
    j_ = j;
}

void RC4::crypt(std::string const& in, std::string& out) {
    if (&in != &out) out = in;
    // Long strings go through in int-sized pieces; the keystream runs on.
    unsigned char* bytes = reinterpret_cast<unsigned char*>(&out[0]);
    size_t remaining = out.size();
    // Small enough for the int length that the pointer form takes.
    constexpr size_t kPiece = 1u << 30;
    while (remaining > 0) {
        const size_t piece = remaining < kPiece ? remaining : kPiece;
        crypt(bytes, bytes, static_cast<int>(piece));
        bytes += piece;
        remaining -= piece;
    }
}

}  // namespace kzq
