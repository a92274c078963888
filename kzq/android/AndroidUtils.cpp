#include "kzq/android/AndroidUtils.h"

#include <atomic>
#include <cstdint>
#include <memory>

#include "engine/JniHelper.h"
#include "kzq/android/ApkAssetsReader.h"
#include "kzq/android/IOBridge.h"
#include "kzq/android/QuitDialogBridge.h"
#include "kzq/android/UtilsBridge.h"
#include "kzq/core/CommonUtils.h"
#include "kzq/core/Localization.h"

namespace kzq {
namespace {

constexpr const char* kTempFolder = "/.tmp";
constexpr int kReleasePlatformGooglePlay = 1000;
constexpr const char* kMarketDetailsLink = "market://details?id=";
constexpr int64_t kMillisPerSecond = 1000;

std::atomic<int> g_releasePlatform{0};

// Start and size of a stored asset inside the package file; false when Java
// cannot tell or answers with a range that cannot lie in a file.
bool assetRange(const std::string& name, int64_t& start, int64_t& size) {
    return kzq_android_getAssetStartOffsetSize(name, start, size) && start >= 0 && size >= 0 &&
           size <= INT64_MAX - start;
}

// The temporary folder of a cache directory; none for an unknown cache, rather
// than one at the root of the file system.
std::string tempFolderIn(const std::string& cacheDirectory) {
    return cacheDirectory.empty() ? std::string() : cacheDirectory + kTempFolder;
}

}  // namespace

std::string AndroidUtils::getInternalCacheDirectory() {
    static const std::string directory = kzq_android_getInternalCacheDir();
    return directory;
}

std::string AndroidUtils::getInternalDocumentDirectory() {
    static const std::string directory = kzq_android_getInternalFilesDir();
    return directory;
}

std::string AndroidUtils::getInternalTempDirectory() {
    static const std::string directory = tempFolderIn(getInternalCacheDirectory());
    return directory;
}

std::string AndroidUtils::getExternalCacheDirectory() {
    static const std::string directory = kzq_android_getExternalCacheDir();
    return directory;
}

std::string AndroidUtils::getExternalDocumentDirectory() {
    static const std::string directory = kzq_android_getExternalFilesDir();
    return directory;
}

std::string AndroidUtils::getExternalTempDirectory() {
    static const std::string directory = tempFolderIn(getExternalCacheDirectory());
    return directory;
}

std::string AndroidUtils::getExternalPublicDirectory() {
    const std::string storage = kzq_android_getExternalStorageDir();
    if (storage.empty()) return "";
    return storage + "/." + getPackageName() + "/";
}

int64_t AndroidUtils::getInternalAvailSize() { return kzq_android_getInternalFreeSpace(); }

bool AndroidUtils::isExternalReadable() { return kzq_android_isExternalReadable(); }

bool AndroidUtils::isExternalWritable() { return kzq_android_isExternalWritable(); }

int64_t AndroidUtils::getExternalAvailSize() { return isExternalWritable() ? kzq_android_getExternalFreeSpace() : 0; }

bool AndroidUtils::rmdir(const std::string& path) { return kzq_android_rmdir(path); }

std::string AndroidUtils::getPackageName() { return engine::JniHelper::getPackageName(); }

std::string AndroidUtils::getLocalizedAppName() { return kzq_android_utils_getLocalizedAppName(); }

int AndroidUtils::getIconId() { return kzq_android_utils_getIconId(); }

std::string AndroidUtils::createUUID() { return kzq_android_utils_createUUID(); }

std::string AndroidUtils::getMobileISOCountryCode() { return kzq_android_utils_getMobileISOCountryCode(); }

std::string AndroidUtils::getSimCardISOCountryCode() { return kzq_android_utils_getSimCardISOCountryCode(); }

std::string AndroidUtils::getLocaleISOCountryCode() { return kzq_android_utils_getLocaleISOCountryCode(); }

int AndroidUtils::getLanguage() { return Localization::languageOfLocale(kzq_android_utils_getCurrentLanguage()); }

int64_t AndroidUtils::sysUpTime() { return sysUpTimeInMillis() / kMillisPerSecond; }

int64_t AndroidUtils::sysUpTimeInMillis() { return kzq_android_utils_sysUpTimeMillis(); }

bool AndroidUtils::openURL(const std::string& url) { return kzq_android_utils_openURL(url); }

bool AndroidUtils::openAppLink(const std::string& appId) {
    if (g_releasePlatform.load() != kReleasePlatformGooglePlay) return false;
    return openURL(getAppStoreLink(appId));
}

std::string AndroidUtils::getAppStoreLink(const std::string& appId) { return kMarketDetailsLink + appId; }

void AndroidUtils::setReleasePlatform(int releasePlatform) { g_releasePlatform.store(releasePlatform); }

bool AndroidUtils::findResBundlePath(const std::string& name, std::string& path) {
    if (name.empty() || name[0] == '/') return false;
    if (!ApkAssetsReader::getInstance()->isFileExist(name)) return false;
    path = name;
    return true;
}

bool AndroidUtils::getAssetStartOffsetSize(const std::string& name, int64_t& start, int64_t& size) {
    return kzq_android_getAssetStartOffsetSize(name, start, size);
}

unsigned char* AndroidUtils::readRes(const std::string& name, bool fromApk, int64_t& size) {
    if (!fromApk) return CommonUtils::readFile(name, size);
    int length = 0;
    unsigned char* data = ApkAssetsReader::getInstance()->getFileData(name, &length);
    if (data != nullptr) size = length;
    return data;
}

bool AndroidUtils::readRes(const std::string& name, bool fromApk, std::string& data) {
    int64_t size = 0;
    const std::unique_ptr<unsigned char[]> bytes(readRes(name, fromApk, size));
    if (!bytes) return false;
    data.assign(reinterpret_cast<const char*>(bytes.get()), static_cast<size_t>(size));
    return true;
}

bool AndroidUtils::preadRes(const std::string& name, bool fromApk, int64_t offset, void* buf, int64_t len) {
    if (!fromApk) return CommonUtils::preadFile(name, offset, buf, len);
    int64_t start = 0;
    int64_t size = 0;
    if (!assetRange(name, start, size)) return false;
    if (offset < 0 || len < 0 || offset > size || len > size - offset) return false;
    return CommonUtils::preadFile(engine::JniHelper::getApkPath(), start + offset, buf, len);
}

unsigned char* AndroidUtils::preadRes(const std::string& name, bool fromApk, int64_t offset, int64_t len,
                                      int64_t& outLen) {
    if (!fromApk) return CommonUtils::preadFile(name, offset, len, outLen);
    int64_t start = 0;
    int64_t size = 0;
    if (!assetRange(name, start, size)) return nullptr;
    if (offset < 0 || offset >= size) return nullptr;
    const int64_t length = (len >= 0 && len <= size - offset) ? len : size - offset;
    return CommonUtils::preadFile(engine::JniHelper::getApkPath(), start + offset, length, outLen);
}

void AndroidUtils::initQuitDialogText(const std::string& title, const std::string& message, const std::string& confirm,
                                      const std::string& cancel, bool flag) {
    kzq_android_quitdialog_init(title, message, confirm, cancel, flag);
}

void AndroidUtils::showQuitDialog() { kzq_android_quitdialog_show(); }

}  // namespace kzq
