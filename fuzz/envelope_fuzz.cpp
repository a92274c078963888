// Envelope decode of arbitrary stored bytes, with and without the compress
// flag: must fail cleanly or give a payload, never crash or leak.
#include <cstddef>
#include <cstdint>
#include <string>

#include "kzq/core/CommonUtils.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    // The first byte picks the flag and the offset/mask, the rest is the file.
    const bool compress = (data[0] & 1) != 0;
    const unsigned char offset = static_cast<unsigned char>(data[0] >> 1);
    const unsigned char mask = data[1];
    std::string stored(reinterpret_cast<const char*>(data + 2), size - 2);
    const std::string original = stored;
    if (!kzq::CommonUtils::decodeData(stored, "fuzz key", offset, mask, compress)) {
        if (stored != original) __builtin_trap();  // a failed decode leaves the bytes
        return 0;
    }
    // A payload that decoded must store and load back the same way.
    std::string again = stored;
    if (!kzq::CommonUtils::encodeData(again, "fuzz key", offset, mask, compress)) __builtin_trap();
    if (!kzq::CommonUtils::decodeData(again, "fuzz key", offset, mask, compress) || again != stored) {
        __builtin_trap();
    }
    return 0;
}
