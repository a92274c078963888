// The reader of version-0 file packs (layout: FilePackLayoutV1.h). Every size
// and offset in a pack is checked against the pack's length before anything
// is allocated or read, so a damaged or hostile pack is refused, not trusted.
#pragma once

#include "kzq/core/FilePackReader.h"

namespace kzq {

class FilePackReaderV1 : public FilePackReader {
public:
    bool readHeader(const FilePack& pack, const FilePackHeader& header, std::vector<std::string>& names,
                    std::vector<std::unique_ptr<FilePackRecord>>& records) override;
    unsigned char* readFile(const FilePack& pack, const FilePackRecord& record, int64_t& size) override;
    bool readBytes(const FilePack& pack, const FilePackRecord& record, int64_t start, int64_t count, void* destination,
                   int64_t& read) override;

    // The pack's length in bytes (a file's size, or an app-package entry's);
    // -1 when it cannot be told.
    static int64_t packSize(const FilePack& pack);
    // Whether a header block of header.size bytes can hold whole entries and
    // fits a pack of packSize bytes; logs an "error:" line when not.
    static bool checkBlockSize(const FilePackHeader& header, int64_t packSize);
    // Reads a header block as stored (first 8 bytes already deciphered, the
    // rest still enciphered; deciphered here in place) of a pack of packSize
    // bytes. False (logged, names and records untouched) when the count does
    // not match the block's size, a name fills its field, a flag is not 0 or
    // 1, or a file's bytes lie outside the pack or inside the header block.
    static bool parseHeaderBlock(std::string& block, int64_t packSize, std::vector<std::string>& names,
                                 std::vector<std::unique_ptr<FilePackRecord>>& records);
};

}  // namespace kzq
