#include "kzq/core/KZQFileUtils.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "kzq/core/FileMap.h"
#include "kzq/core/KZQAndroidFileUtils.h"

namespace kzq {

std::unique_ptr<KZQFileUtils> KZQFileUtils::createFileUtils() {
    std::unique_ptr<KZQFileUtils> files(new KZQAndroidFileUtils());
    files->engine::FileUtils::init();
    return files;
}

KZQFileUtils::KZQFileUtils() = default;
KZQFileUtils::~KZQFileUtils() = default;

bool KZQFileUtils::init() { return engine::FileUtils::init(); }

engine::Data KZQFileUtils::readLocalFile(const std::string& path, bool forString) {
    // "rt" and "rb" read the same bytes on this system.
    FILE* file = std::fopen(path.c_str(), forString ? "rt" : "rb");
    if (file == nullptr) return engine::Data();
    std::vector<uint8_t> bytes;
    if (std::fseek(file, 0, SEEK_END) == 0) {
        const long length = std::ftell(file);
        if (length > 0 && std::fseek(file, 0, SEEK_SET) == 0) {
            bytes.resize(static_cast<size_t>(length));
            bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file));
        }
    }
    std::fclose(file);
    return engine::Data(std::move(bytes));
}

engine::Data KZQFileUtils::getData(const std::string& filename, bool forString) const {
    if (filename.empty()) return engine::Data();
    return readLocalFile(fullPathForFilename(filename), forString);
}

engine::Data KZQFileUtils::getDataFromFile(const std::string& filename) const {
    engine::Data data = getData(filename, false);
    if (!data.isNull()) FileMap::transformFileData(filename, data);
    return data;
}

std::string KZQFileUtils::getStringFromFile(const std::string& filename) const {
    const engine::Data data = getDataFromFile(filename);
    if (data.isNull()) return "";
    return std::string(reinterpret_cast<const char*>(data.getBytes()), data.getSize());
}

std::unique_ptr<unsigned char[]> KZQFileUtils::getFileData(const std::string& filename, const char* /*mode*/,
                                                           size_t* size) const {
    if (size != nullptr) *size = 0;
    const engine::Data data = getDataFromFile(filename);
    if (data.isNull()) return nullptr;
    std::unique_ptr<unsigned char[]> buffer(new unsigned char[data.getSize()]);
    std::memcpy(buffer.get(), data.getBytes(), data.getSize());
    if (size != nullptr) *size = data.getSize();
    return buffer;
}

std::string KZQFileUtils::getPathForFilename(const std::string& filename, const std::string& resolutionDirectory,
                                             const std::string& searchPath) const {
    const size_t slash = filename.find_last_of('/');
    std::string directory = slash == std::string::npos ? "" : filename.substr(0, slash + 1);
    std::string name = slash == std::string::npos ? filename : filename.substr(slash + 1);
    directory += resolutionDirectory;
    FileMap::mapFileAndPath(directory, name);
    return getFullPathForDirectoryAndFilename(searchPath + directory, name);
}

}  // namespace kzq
