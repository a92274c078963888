#include "kzq/core/KZQAndroidFileUtils.h"

#include "engine/AssetManager.h"
#include "engine/Log.h"

namespace kzq {
namespace {

constexpr size_t kAssetsPrefixLength = 7;  // "assets/"

}  // namespace

KZQAndroidFileUtils::KZQAndroidFileUtils() = default;
KZQAndroidFileUtils::~KZQAndroidFileUtils() = default;

engine::Data KZQAndroidFileUtils::getData(const std::string& filename, bool forString) const {
    if (filename.empty()) return engine::Data();
    const std::string fullPath = fullPathForFilename(filename);
    if (fullPath.empty()) return engine::Data();  // found nowhere
    if (isAbsolutePath(fullPath)) return readLocalFile(fullPath, forString);
    std::string asset = fullPath;
    if (asset.size() >= kAssetsPrefixLength && asset.compare(0, kAssetsPrefixLength, kAssetsPrefix) == 0) {
        asset.erase(0, kAssetsPrefixLength);
    }
    engine::Data data = engine::AssetManager::read(asset);
    // An empty asset reads as null data too, but is not missing.
    if (data.isNull() && !engine::AssetManager::exists(asset))
        engine::log("KZQAndroidFileUtils: asset is nullptr, file=%s", asset.c_str());
    return data;
}

}  // namespace kzq
