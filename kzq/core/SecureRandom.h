// Random bytes and text from the operating system's entropy source, for ids an
// outsider must not guess (payment transaction ids). Unlike kzq::Random it
// cannot be seeded, so no run repeats it. Any thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace kzq {

class SecureRandom {
public:
    // Fills size bytes; false when the system gives no entropy.
    static bool bytes(uint8_t* out, size_t size);
    // length characters, each drawn uniformly (no modulo bias) from alphabet
    // (1 to 256 characters); "" when the system gives no entropy or the
    // alphabet is empty or longer.
    static std::string randomStr(size_t length, const std::string& alphabet);
};

}  // namespace kzq
