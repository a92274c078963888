// A version-0 file pack in the clear (sealed here the way the writer enciphers
// it) read by the pack reader: any bytes must be refused or read without a
// fault, and every record read must lie inside the pack, after its header.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "kzq/core/FilePackLayoutV1.h"
#include "kzq/core/FilePackReaderV1.h"

namespace layout = kzq::FilePackLayoutV1;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        engine::setLogSink([](const std::string&) {});
        return true;
    }();
    (void)quiet;
    if (size < layout::kCommonHeaderBytes) return 0;
    std::string pack(reinterpret_cast<const char*>(data), size);
    auto* bytes = reinterpret_cast<unsigned char*>(&pack[0]);
    kzq::FilePackHeader header;
    header.size = layout::readInt32(bytes);
    header.version = layout::readInt32(bytes + 4);
    // Seal: what the reader meets on disk.
    layout::encipherCommonHeader(header, bytes);
    const auto packSize = static_cast<int64_t>(pack.size());
    const size_t block = std::min(pack.size(), static_cast<size_t>(std::max<int32_t>(header.size, 0)));
    std::string head = pack.substr(0, block);
    layout::encipherFileHeader(head);
    pack.replace(0, head.size(), head);

    // Read it back as the loader does.
    const kzq::FilePackHeader read = layout::decipherCommonHeader(bytes);
    if (read.size != header.size || read.version != header.version) __builtin_trap();
    if (read.version != layout::kVersion || !kzq::FilePackReaderV1::checkBlockSize(read, packSize)) return 0;
    std::string headerBlock = pack.substr(0, static_cast<size_t>(read.size));
    layout::writeInt32(reinterpret_cast<unsigned char*>(&headerBlock[0]), read.size);
    layout::writeInt32(reinterpret_cast<unsigned char*>(&headerBlock[4]), read.version);
    std::vector<std::string> names;
    std::vector<std::unique_ptr<kzq::FilePackRecord>> records;
    if (!kzq::FilePackReaderV1::parseHeaderBlock(headerBlock, packSize, names, records)) return 0;
    if (names.size() != records.size()) __builtin_trap();
    for (size_t i = 0; i < records.size(); ++i) {
        const kzq::FilePackRecord& record = *records[i];
        if (names[i].size() >= layout::kNameBytes || record.offset < read.size || record.size < 0 ||
            record.offset + record.size > packSize) {
            __builtin_trap();
        }
        std::string content = pack.substr(static_cast<size_t>(record.offset), static_cast<size_t>(record.size));
        if (record.encrypted && !content.empty()) {
            layout::decipherContent(reinterpret_cast<unsigned char*>(&content[0]), record.size);
        }
    }
    return 0;
}
