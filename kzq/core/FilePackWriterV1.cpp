#include "kzq/core/FilePackWriterV1.h"

#include <climits>

#include "engine/Log.h"
#include "kzq/core/CommonUtils.h"
#include "kzq/core/FilePackLayoutV1.h"

namespace kzq {

using namespace FilePackLayoutV1;

bool FilePackWriterV1::write(std::string& out, const std::vector<std::string>& files) {
    const int64_t headerSize = blockSize(static_cast<int64_t>(files.size()));
    if (headerSize > INT32_MAX) {
        engine::log("error:FilePackWriterV1::write, too many files, count=%zu", files.size());
        return false;
    }
    std::string header(static_cast<size_t>(headerSize), '\0');
    auto* bytes = reinterpret_cast<unsigned char*>(&header[0]);
    writeInt32(bytes + kCommonHeaderBytes, static_cast<int32_t>(files.size()));
    out.assign(header);
    for (size_t i = 0; i < files.size(); ++i) {
        const std::string& path = files[i];
        if (path.size() >= kNameBytes) {
            engine::log("error:FilePackWriterV1::write, name too long, path=%s", path.c_str());
            return false;
        }
        std::string content;
        if (!CommonUtils::readFile(path, content)) {
            engine::log("error:FilePackWriterV1::write, read failed, path=%s", path.c_str());
            return false;
        }
        const bool encrypted = checkIfEncryptContent(path);
        if (encrypted && content.size() > UINT_MAX) {
            engine::log("error:FilePackWriterV1::write, file too long to encipher, path=%s", path.c_str());
            return false;
        }
        if (encrypted) encipherContent(content);
        unsigned char* entry = bytes + kBlockPrefixBytes + i * kEntryBytes;
        path.copy(reinterpret_cast<char*>(entry), path.size());
        writeInt64(entry + kOffsetAt, static_cast<int64_t>(out.size()));
        writeInt64(entry + kSizeAt, static_cast<int64_t>(content.size()));
        entry[kFlagAt] = encrypted ? 1 : 0;
        out.append(content);
    }
    FilePackHeader common;
    common.size = static_cast<int32_t>(headerSize);
    common.version = kVersion;
    encipherCommonHeader(common, bytes);
    encipherFileHeader(header);
    out.replace(0, header.size(), header);
    return true;
}

}  // namespace kzq
