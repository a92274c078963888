// The MD5 message digest (RFC 1321): a running state fed with update() and read
// once with final(), which then wipes the state; init() before reusing it.
#pragma once

#include <cstdint>
#include <string>

namespace kzq {

class MD5 {
public:
    static constexpr unsigned int kDigestBytes = 16;
    static constexpr unsigned int kHexChars = 32;
    static constexpr unsigned int kBlockBytes = 64;

    // Ready to hash (same as init()).
    MD5();
    // Loads the standard initial registers and zeroes the count.
    void init();
    // Hashes length more bytes.
    void update(unsigned char const* data, unsigned int length);
    void update(std::string const& data);
    // Runs one 64-byte block through the four registers in state.
    static void transform(unsigned int* state, unsigned char const* block);
    // The 16 raw digest bytes; the state is wiped afterwards.
    void final(unsigned char (&digest)[kDigestBytes]);
    // The digest as 32 upper-case hexadecimal characters, no terminator.
    void final(char (&hex)[kHexChars]);
    // out = the 32 hexadecimal characters when hex is true, else the 16 raw bytes.
    void final(std::string& out, bool hex);

private:
    unsigned int state_[4];
    uint64_t bitCount_;
    unsigned char buffer_[kBlockBytes];
};

}  // namespace kzq
