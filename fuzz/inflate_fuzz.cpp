// Raw inflate of arbitrary bytes: a damaged, truncated or bomb-like stream
// must fail cleanly within the bound; a stream that inflates re-deflates.
#include <cstddef>
#include <cstdint>
#include <string>

#include "kzq/core/ZLibUtil.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string in(reinterpret_cast<const char*>(data), size);
    std::string out = "untouched";
    if (!kzq::ZLibUtil::inflate(in, out)) {
        if (out != "untouched") __builtin_trap();
        return 0;
    }
    if (out.size() > kzq::ZLibUtil::kMaxInflatedBytes) __builtin_trap();
    std::string packed, back;
    if (!out.empty() &&
        (!kzq::ZLibUtil::deflate(out, packed) || !kzq::ZLibUtil::inflate(packed, back) || back != out)) {
        __builtin_trap();
    }
    return 0;
}
