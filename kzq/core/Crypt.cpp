#include "kzq/core/Crypt.h"

#include <algorithm>

#include "kzq/core/RC4.h"

namespace kzq {
namespace {

void applyRC4(unsigned char* data, unsigned int length, std::string const& key) {
    if (key.empty() || length == 0) return;
    RC4 rc4(key);
    // RC4 counts in int; a longer buffer goes through in pieces, one keystream.
    constexpr unsigned int kPiece = 1u << 30;
    while (length > 0) {
        const unsigned int piece = std::min(length, kPiece);
        rc4.crypt(data, data, static_cast<int>(piece));
        data += piece;
        length -= piece;
    }
}

unsigned char* bytesOf(std::string& data) { return reinterpret_cast<unsigned char*>(&data[0]); }

}  // namespace

void Crypt::encrypt(unsigned char* data, unsigned int length, std::string const& key, unsigned char offset,
                    unsigned char mask) {
    if (length == 0) return;
    applyRC4(data, length, key);
    for (unsigned int k = 0; k < length; ++k) data[k] = static_cast<unsigned char>((data[k] ^ mask) - offset);
    std::reverse(data, data + length);
}

void Crypt::decrypt(unsigned char* data, unsigned int length, std::string const& key, unsigned char offset,
                    unsigned char mask) {
    if (length == 0) return;
    std::reverse(data, data + length);
    for (unsigned int k = 0; k < length; ++k) data[k] = static_cast<unsigned char>((data[k] + offset) ^ mask);
    applyRC4(data, length, key);
}

void Crypt::encrypt(std::string& data, std::string const& key, unsigned char offset, unsigned char mask) {
    encrypt(bytesOf(data), static_cast<unsigned int>(data.size()), key, offset, mask);
}

void Crypt::decrypt(std::string& data, std::string const& key, unsigned char offset, unsigned char mask) {
    decrypt(bytesOf(data), static_cast<unsigned int>(data.size()), key, offset, mask);
}

}  // namespace kzq
