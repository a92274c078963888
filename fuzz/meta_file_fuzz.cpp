// A meta file's plain lines (sealed as the envelope needs) read into a map: any
// text must parse without a fault, and every entry written back as a line must
// read back to the same fields.
#include <cstddef>
#include <cstdint>
#include <string>

#include "kzq/core/FileMap.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    if (text.empty() || !kzq::FileMap::sealEnvelope(text)) return 0;
    kzq::FileMap::Map map;
    if (!kzq::FileMap::parseMetaFile(text, map)) __builtin_trap();
    for (const auto& entry : map) {
        const kzq::FileMap::FileInfo& info = entry.second;
        // Only entries whose every field is a token survive a round trip.
        if (info.dir.empty() || info.mappedName.empty()) continue;
        std::string line = kzq::FileMap::formatMetaLine(entry.first, info);
        if (!kzq::FileMap::sealEnvelope(line)) __builtin_trap();
        kzq::FileMap::Map back;
        if (!kzq::FileMap::parseMetaFile(line, back) || back.size() != 1) __builtin_trap();
        const kzq::FileMap::FileInfo& again = back.begin()->second;
        if (back.begin()->first != entry.first || again.dir != info.dir || again.mappedName != info.mappedName ||
            again.size != info.size || again.cryptType != info.cryptType || again.compressed != info.compressed ||
            again.digest != info.digest) {
            __builtin_trap();
        }
    }
    return 0;
}
