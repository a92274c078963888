#include "kzq/core/crc32.h"

#include <zlib.h>

namespace kzq {

uint32_t crc32::checksum(void const* data, unsigned int length) {
    if (length == 0) return 0;
    return static_cast<uint32_t>(::crc32(0L, static_cast<const Bytef*>(data), length));
}

uint32_t crc32::checksum(std::string const& data) {
    return checksum(data.data(), static_cast<unsigned int>(data.size()));
}

}  // namespace kzq
