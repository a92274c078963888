// Reads files under "assets/" straight out of the installed app package, through
// the engine's zip reader on the package file the engine's Java bridge names.
#pragma once

#include <memory>
#include <string>

namespace engine {
class ZipFile;
}

namespace kzq {

// The folder of the app package that holds the packaged assets.
inline const std::string ASSET_PREFIX = "assets/";

class ApkAssetsReader {
public:
    // The process-wide reader, opened on first use on engine::JniHelper::getApkPath();
    // without a readable package every lookup fails.
    static ApkAssetsReader* getInstance();
    ~ApkAssetsReader();
    ApkAssetsReader(const ApkAssetsReader&) = delete;
    ApkAssetsReader& operator=(const ApkAssetsReader&) = delete;

    // Whether the package holds the asset: name as given when it begins with
    // "assets/", else "assets/" + name.
    bool isFileExist(const std::string& name) const;
    // The asset's whole content (same naming) in a new[] array that the caller
    // delete[]s, its length in size (when not null); null when missing,
    // unreadable or longer than an int can count.
    unsigned char* getFileData(const std::string& name, int* size);

private:
    ApkAssetsReader();
    static std::string entryName(const std::string& name);

    std::unique_ptr<engine::ZipFile> reader_;
};

}  // namespace kzq
