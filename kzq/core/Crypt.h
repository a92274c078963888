// The library's byte cipher: RC4 under a key, then each byte XORed with a mask
// and lowered by an offset, then the whole buffer reversed. Keeps the length.
#pragma once

#include <string>

namespace kzq {

class Crypt {
public:
    // Enciphers length bytes in place. An empty key skips the RC4 step (the
    // other two still run), and decrypt undoes it the same way.
    static void encrypt(unsigned char* data, unsigned int length, std::string const& key, unsigned char offset,
                        unsigned char mask);
    // Undoes encrypt with the same key, offset and mask, in place.
    static void decrypt(unsigned char* data, unsigned int length, std::string const& key, unsigned char offset,
                        unsigned char mask);
    // The same over a whole string, in place.
    static void encrypt(std::string& data, std::string const& key, unsigned char offset, unsigned char mask);
    static void decrypt(std::string& data, std::string const& key, unsigned char offset, unsigned char mask);
};

}  // namespace kzq
