// The RC4 stream cipher (also known as ARCFOUR). Each message or file gets a
// fresh object built from its key, so every use starts the keystream afresh.
#pragma once

#include <string>

namespace kzq {

class RC4 {
public:
    // Runs the key schedule. An empty key gives a pass-through: crypt copies
    // the bytes unchanged (callers treat an empty key as "not enciphered").
    RC4(unsigned char const* key, int keyLength);
    explicit RC4(std::string const& key);
    // The key schedule: the identity permutation, then the swaps driven by the
    // key bytes repeated cyclically; both indexes 0.
    void init(unsigned char const* key, int keyLength);
    // XORs length bytes with the keystream; in may equal out. The keystream
    // continues across calls.
    void crypt(unsigned char const* in, unsigned char* out, int length);
    // out = the transformed bytes of in (out may be in).
    void crypt(std::string const& in, std::string& out);

private:
    unsigned char permutation_[256];
    unsigned char i_ = 0;
    unsigned char j_ = 0;
    bool passThrough_ = false;
};

}  // namespace kzq
