// The byte layout of version-0 file packs, shared by their reader and writer.
// All integers are little-endian:
//   0-3   int32 H = 12 + 81 N, the header block's size  } one cipher unit,
//   4-7   int32 version = 0                             } common-header key
//   8-11  int32 N, the number of files                  } one cipher unit,
//   12 + 81 i: 64-byte name (zero-terminated), int64    } file-header key
//         offset, int64 size, 1-byte encrypted flag     }
//   H on: the files' bytes back to back; a file whose flag is 1 is one cipher
//         unit under the content key.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "kzq/core/FilePack.h"

namespace kzq {
namespace FilePackLayoutV1 {

constexpr int32_t kVersion = 0;
constexpr size_t kCommonHeaderBytes = 8;
constexpr size_t kBlockPrefixBytes = 12;
constexpr size_t kNameBytes = 64;
constexpr size_t kEntryBytes = 81;
constexpr size_t kOffsetAt = 64;
constexpr size_t kSizeAt = 72;
constexpr size_t kFlagAt = 80;

// The header block's size for count files.
constexpr int64_t blockSize(int64_t count) {
    return static_cast<int64_t>(kBlockPrefixBytes) + static_cast<int64_t>(kEntryBytes) * count;
}

int32_t readInt32(const unsigned char* at);
int64_t readInt64(const unsigned char* at);
void writeInt32(unsigned char* at, int32_t value);
void writeInt64(unsigned char* at, int64_t value);

// The header of 8 bytes as stored (they are deciphered in place).
FilePackHeader decipherCommonHeader(unsigned char* bytes);
// Writes the header into 8 bytes and enciphers them.
void encipherCommonHeader(const FilePackHeader& header, unsigned char* bytes);
// Deciphers / enciphers bytes 8 to H-1 of a header block of H bytes in place.
void decipherFileHeader(std::string& block);
void encipherFileHeader(std::string& block);
// Deciphers / enciphers a packed file's bytes in place (content key).
void decipherContent(unsigned char* bytes, int64_t size);
void encipherContent(std::string& bytes);

}  // namespace FilePackLayoutV1
}  // namespace kzq
