// Base64 decode of arbitrary text through both forms: they must agree, and
// whatever decodes must encode to text that decodes to the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "kzq/core/Base64.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string decoded;
    const bool ok = kzq::Base64::decode(text, decoded);
    unsigned int length = 0;
    char* buffer = kzq::Base64::decode(text.data(), static_cast<unsigned int>(text.size()), length);
    if ((buffer != nullptr) != ok) __builtin_trap();
    if (buffer != nullptr && (length != decoded.size() || std::memcmp(buffer, decoded.data(), length) != 0)) {
        __builtin_trap();
    }
    std::free(buffer);
    if (!ok) return 0;
    std::string encoded, back;
    kzq::Base64::encode(decoded, encoded);
    if (!kzq::Base64::decode(encoded, back) || back != decoded) __builtin_trap();
    return 0;
}
