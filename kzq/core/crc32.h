// CRC-32 as zlib and IEEE 802.3 compute it (reflected polynomial 0xEDB88320,
// initial value all ones, final complement).
#pragma once

#include <cstdint>
#include <string>

namespace kzq {

class crc32 {
public:
    // The checksum of length bytes; 0 for empty input.
    static uint32_t checksum(void const* data, unsigned int length);
    static uint32_t checksum(std::string const& data);
};

}  // namespace kzq
