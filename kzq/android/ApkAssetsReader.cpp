#include "kzq/android/ApkAssetsReader.h"

#include <climits>

#include "engine/JniHelper.h"
#include "engine/Log.h"
#include "engine/ZipFile.h"

namespace kzq {

ApkAssetsReader* ApkAssetsReader::getInstance() {
    static ApkAssetsReader instance;
    return &instance;
}

ApkAssetsReader::ApkAssetsReader()
    : reader_(std::make_unique<engine::ZipFile>(engine::JniHelper::getApkPath(), ASSET_PREFIX)) {}

ApkAssetsReader::~ApkAssetsReader() = default;

std::string ApkAssetsReader::entryName(const std::string& name) {
    return name.compare(0, ASSET_PREFIX.size(), ASSET_PREFIX) == 0 ? name : ASSET_PREFIX + name;
}

bool ApkAssetsReader::isFileExist(const std::string& name) const { return reader_->fileExists(entryName(name)); }

unsigned char* ApkAssetsReader::getFileData(const std::string& name, int* size) {
    if (size != nullptr) *size = 0;
    int64_t length = 0;
    unsigned char* data = reader_->getFileData(entryName(name), &length);
    if (data == nullptr) return nullptr;
    if (length > INT_MAX) {
        engine::log("error:ApkAssetsReader::getFileData, too large, name=%s, size=%lld", name.c_str(),
                    static_cast<long long>(length));
        delete[] data;
        return nullptr;
    }
    if (size != nullptr) *size = static_cast<int>(length);
    return data;
}

}  // namespace kzq
