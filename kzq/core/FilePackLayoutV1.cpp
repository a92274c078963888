#include "kzq/core/FilePackLayoutV1.h"

#include "kzq/BuildSettings.h"
#include "kzq/core/Crypt.h"
#include "kzq/core/FilePackConfig.h"

namespace kzq {
namespace FilePackLayoutV1 {

int32_t readInt32(const unsigned char* at) {
    uint32_t value = 0;
    for (int i = 3; i >= 0; --i) value = (value << 8) | at[i];
    return static_cast<int32_t>(value);
}

int64_t readInt64(const unsigned char* at) {
    uint64_t value = 0;
    for (int i = 7; i >= 0; --i) value = (value << 8) | at[i];
    return static_cast<int64_t>(value);
}

void writeInt32(unsigned char* at, int32_t value) {
    auto bits = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i, bits >>= 8) at[i] = static_cast<unsigned char>(bits & 0xFF);
}

void writeInt64(unsigned char* at, int64_t value) {
    auto bits = static_cast<uint64_t>(value);
    for (int i = 0; i < 8; ++i, bits >>= 8) at[i] = static_cast<unsigned char>(bits & 0xFF);
}

FilePackHeader decipherCommonHeader(unsigned char* bytes) {
    Crypt::decrypt(bytes, kCommonHeaderBytes, FilePackConfig::_commonHeaderEncryptKey,
                   settings::kFilePackCommonHeaderOffset, settings::kFilePackCommonHeaderMask);
    FilePackHeader header;
    header.size = readInt32(bytes);
    header.version = readInt32(bytes + 4);
    return header;
}

void encipherCommonHeader(const FilePackHeader& header, unsigned char* bytes) {
    writeInt32(bytes, header.size);
    writeInt32(bytes + 4, header.version);
    Crypt::encrypt(bytes, kCommonHeaderBytes, FilePackConfig::_commonHeaderEncryptKey,
                   settings::kFilePackCommonHeaderOffset, settings::kFilePackCommonHeaderMask);
}

namespace {

unsigned char* fileHeaderStart(std::string& block) {
    return reinterpret_cast<unsigned char*>(&block[kCommonHeaderBytes]);
}

}  // namespace

void decipherFileHeader(std::string& block) {
    if (block.size() <= kCommonHeaderBytes) return;
    Crypt::decrypt(fileHeaderStart(block), static_cast<unsigned int>(block.size() - kCommonHeaderBytes),
                   FilePackConfig::_fileHeaderEncrypytKey, settings::kFilePackFileHeaderOffset,
                   settings::kFilePackFileHeaderMask);
}

void encipherFileHeader(std::string& block) {
    if (block.size() <= kCommonHeaderBytes) return;
    Crypt::encrypt(fileHeaderStart(block), static_cast<unsigned int>(block.size() - kCommonHeaderBytes),
                   FilePackConfig::_fileHeaderEncrypytKey, settings::kFilePackFileHeaderOffset,
                   settings::kFilePackFileHeaderMask);
}

void decipherContent(unsigned char* bytes, int64_t size) {
    Crypt::decrypt(bytes, static_cast<unsigned int>(size), FilePackConfig::_fileContentEncryptKey,
                   settings::kFilePackContentOffset, settings::kFilePackContentMask);
}

void encipherContent(std::string& bytes) {
    Crypt::encrypt(bytes, FilePackConfig::_fileContentEncryptKey, settings::kFilePackContentOffset,
                   settings::kFilePackContentMask);
}

}  // namespace FilePackLayoutV1
}  // namespace kzq
