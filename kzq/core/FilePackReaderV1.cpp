#include "kzq/core/FilePackReaderV1.h"

#include <cinttypes>
#include <climits>
#include <cstring>
#include <new>

#include "engine/Log.h"
#include "kzq/android/AndroidUtils.h"
#include "kzq/core/ClientUtils.h"
#include "kzq/core/CommonUtils.h"
#include "kzq/core/FilePackLayoutV1.h"

namespace kzq {

using namespace FilePackLayoutV1;

int64_t FilePackReaderV1::packSize(const FilePack& pack) {
    if (pack.inBundle) {
        int64_t start = 0;
        int64_t size = 0;
        return AndroidUtils::getAssetStartOffsetSize(pack.path, start, size) ? size : -1;
    }
    if (!CommonUtils::isFileExist(pack.path)) return -1;
    return CommonUtils::getFileSize(pack.path);
}

bool FilePackReaderV1::checkBlockSize(const FilePackHeader& header, int64_t packSize) {
    const int64_t size = header.size;
    if (size < blockSize(0) || size > packSize || (size - blockSize(0)) % static_cast<int64_t>(kEntryBytes) != 0) {
        engine::log("error:FilePackReaderV1::readHeader, header size invalid, size=%" PRId64 ", pack=%" PRId64, size,
                    packSize);
        return false;
    }
    return true;
}

bool FilePackReaderV1::parseHeaderBlock(std::string& block, int64_t packSize, std::vector<std::string>& names,
                                        std::vector<std::unique_ptr<FilePackRecord>>& records) {
    if (block.size() < kBlockPrefixBytes) {
        engine::log("error:FilePackReaderV1::readHeader, header block too short, size=%zu", block.size());
        return false;
    }
    decipherFileHeader(block);
    const auto* bytes = reinterpret_cast<const unsigned char*>(block.data());
    const int64_t count = readInt32(bytes + kCommonHeaderBytes);
    const auto blockBytes = static_cast<int64_t>(block.size());
    if (count < 0 || blockSize(count) != blockBytes) {
        engine::log("error:FilePackReaderV1::readHeader, file count invalid, count=%" PRId64 ", header=%" PRId64, count,
                    blockBytes);
        return false;
    }
    std::vector<std::string> readNames;
    std::vector<std::unique_ptr<FilePackRecord>> readRecords;
    readNames.reserve(static_cast<size_t>(count));
    readRecords.reserve(static_cast<size_t>(count));
    for (int64_t i = 0; i < count; ++i) {
        const unsigned char* entry = bytes + kBlockPrefixBytes + static_cast<size_t>(i) * kEntryBytes;
        const void* end = std::memchr(entry, 0, kNameBytes);
        auto record = std::make_unique<FilePackRecord>();
        record->offset = readInt64(entry + kOffsetAt);
        record->size = readInt64(entry + kSizeAt);
        const unsigned char flag = entry[kFlagAt];
        record->encrypted = flag == 1;
        // Bytes inside the header block or past the end of the pack mean damage;
        // so does an enciphered file too long for one cipher unit.
        const bool inPack = record->offset >= blockBytes && record->offset <= packSize && record->size >= 0 &&
                            record->size <= packSize - record->offset;
        if (end == nullptr || flag > 1 || !inPack || (record->encrypted && record->size > UINT_MAX)) {
            engine::log("error:FilePackReaderV1::readHeader, file record %" PRId64 " invalid, offset=%" PRId64
                        ", size=%" PRId64 ", pack=%" PRId64,
                        i, record->offset, record->size, packSize);
            return false;
        }
        readNames.emplace_back(reinterpret_cast<const char*>(entry),
                               static_cast<size_t>(static_cast<const unsigned char*>(end) - entry));
        readRecords.push_back(std::move(record));
    }
    names = std::move(readNames);
    records = std::move(readRecords);
    return true;
}

bool FilePackReaderV1::readHeader(const FilePack& pack, const FilePackHeader& header, std::vector<std::string>& names,
                                  std::vector<std::unique_ptr<FilePackRecord>>& records) {
    const int64_t size = packSize(pack);
    if (!checkBlockSize(header, size)) return false;
    std::string block(static_cast<size_t>(header.size), '\0');
    if (!ClientUtils::preadRes(pack.path, pack.inBundle, 0, &block[0], header.size)) {
        engine::log("error:FilePackReaderV1::readHeader, read failed, path=%s", pack.path.c_str());
        return false;
    }
    auto* bytes = reinterpret_cast<unsigned char*>(&block[0]);
    writeInt32(bytes, header.size);
    writeInt32(bytes + 4, header.version);
    return parseHeaderBlock(block, size, names, records);
}

unsigned char* FilePackReaderV1::readFile(const FilePack& pack, const FilePackRecord& record, int64_t& size) {
    if (record.size < 0 || (record.encrypted && record.size > UINT_MAX)) return nullptr;
    // new[] of 0 bytes still gives a buffer the caller can delete[].
    auto* buffer = new (std::nothrow) unsigned char[static_cast<size_t>(record.size)];
    if (buffer == nullptr) return nullptr;
    if (record.size > 0 && !ClientUtils::preadRes(pack.path, pack.inBundle, record.offset, buffer, record.size)) {
        delete[] buffer;
        return nullptr;
    }
    if (record.encrypted) decipherContent(buffer, record.size);
    size = record.size;
    return buffer;
}

bool FilePackReaderV1::readBytes(const FilePack& pack, const FilePackRecord& record, int64_t start, int64_t count,
                                 void* destination, int64_t& read) {
    if (start < 0 || count < 0 || start >= record.size) return false;
    const int64_t length = count < record.size - start ? count : record.size - start;
    if (length > 0 && !ClientUtils::preadRes(pack.path, pack.inBundle, record.offset + start, destination, length)) {
        return false;
    }
    read = length;
    return true;
}

}  // namespace kzq
