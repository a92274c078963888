// The records of file packs: a pack's first 8 bytes, one registered pack, and
// where one packed file's bytes lie. A pack's layout is FilePackReaderV1's.
#pragma once

#include <cstdint>
#include <string>

namespace kzq {

// A pack's first 8 bytes, deciphered: the header block's size in bytes and the
// format version.
struct FilePackHeader {
    int32_t size = 0;
    int32_t version = 0;
};

// One registered pack.
struct FilePack {
    int32_t version = 0;
    // The resource path: a file's full path, or an entry of the app package.
    std::string path;
    // Whether path names an entry of the app package rather than a file.
    bool inBundle = false;
};

// One packed file.
struct FilePackRecord {
    // Index of its pack in FilePackLoader's pack list; -1 before registration.
    int32_t packIndex = -1;
    // Start of its bytes from the beginning of the pack file, and their count.
    int64_t offset = 0;
    int64_t size = 0;
    // Whether the bytes are enciphered (one kzq::Crypt unit, content key).
    bool encrypted = false;
};

}  // namespace kzq
