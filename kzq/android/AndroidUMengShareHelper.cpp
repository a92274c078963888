#include "kzq/android/AndroidUMengShareHelper.h"

#include "engine/Image.h"
#include "engine/Log.h"
#include "kzq/android/AndroidUtils.h"
#include "kzq/android/UMengShareBridge.h"
#include "kzq/core/CommonUtils.h"

namespace kzq {
namespace {

constexpr const char* kSnapshotName = "/snapshot.jpg";

// The snapshot's path once saved; "" when it could not be. The old file goes
// first, so that a failed save leaves nothing the Java side could share.
std::string saveSnapshot(const engine::Image& image) {
    std::string path = AndroidUMengShareHelper::snapshotPath();
    if (path.empty()) {
        engine::log("error:AndroidUMengShareHelper::share, no temporary directory for the snapshot");
        return std::string();
    }
    if (CommonUtils::isFileExist(path) && !CommonUtils::rmFile(path)) {
        engine::log("error:AndroidUMengShareHelper::share, the old snapshot cannot be removed");
        return std::string();
    }
    if (!CommonUtils::mkdir(path) || !image.saveToFile(path)) {
        engine::log("error:AndroidUMengShareHelper::share, the snapshot cannot be saved");
        return std::string();
    }
    return path;
}

}  // namespace

AndroidUMengShareHelper* AndroidUMengShareHelper::getInstance() {
    static AndroidUMengShareHelper instance;
    return &instance;
}

std::string AndroidUMengShareHelper::snapshotPath() {
    const std::string directory = AndroidUtils::getInternalTempDirectory();
    return directory.empty() ? std::string() : directory + kSnapshotName;
}

bool AndroidUMengShareHelper::init(const char* appKey, const std::vector<int>& platforms,
                                   const std::map<int, std::string>& appIds) {
    return kzq_android_umeng_init(appKey != nullptr ? appKey : "", platforms, appIds);
}

void AndroidUMengShareHelper::share(const std::string& kind, const std::string& text, const std::string& url,
                                    const engine::Image* image) {
    const std::string imagePath = image != nullptr ? saveSnapshot(*image) : std::string();
    kzq_android_umeng_share(kind, text, url, imagePath);
}

}  // namespace kzq
