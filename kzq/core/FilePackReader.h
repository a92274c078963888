// Reads one format version of file packs: the header block into names and
// records, and a packed file's bytes. FilePackLoader picks the reader by the
// version in a pack's first 8 bytes.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "kzq/core/FilePack.h"

namespace kzq {

class FilePackReader {
public:
    virtual ~FilePackReader() = default;
    // Reads the header block of pack (whose deciphered first 8 bytes are
    // header) into names and records, entry i of one for entry i of the other
    // (records get packIndex -1). False, and both untouched, when the pack
    // cannot be read or its header block is damaged.
    virtual bool readHeader(const FilePack& pack, const FilePackHeader& header, std::vector<std::string>& names,
                            std::vector<std::unique_ptr<FilePackRecord>>& records) = 0;
    // The file's bytes, deciphered when the record says so, in a new[] array
    // the caller delete[]s; their count in size. Null when they cannot be read.
    virtual unsigned char* readFile(const FilePack& pack, const FilePackRecord& record, int64_t& size) = 0;
    // Up to count bytes of the file from start, as stored (not deciphered),
    // into destination; read = the count copied. False when start is negative
    // or not below the file's size, count is negative, or the read fails.
    virtual bool readBytes(const FilePack& pack, const FilePackRecord& record, int64_t start, int64_t count,
                           void* destination, int64_t& read) = 0;

    // The reader of a format version, or null when there is none.
    static FilePackReader* forVersion(int32_t version);

    // Readers by version: entry 0 reads version 0.
    static const std::vector<std::unique_ptr<FilePackReader>> _readers;
};

}  // namespace kzq
