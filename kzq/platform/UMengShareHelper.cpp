/*
 * Passes sharing requests to the Android helper behind one enabled flag. init stores the Java
 * side's answer in that flag, and share and likeFacebook return early while it is false. A
 * finished share comes back through onShareSuccess, which dispatches the event to listeners.
 */
#include "kzq/platform/UMengShareHelper.h"

#include <utility>

#include "kzq/android/AndroidUMengShareHelper.h"
#include "kzq/android/AndroidUtils.h"

namespace kzq {

bool UMengShareHelper::_enabled = false;

UMengShareHelper* UMengShareHelper::getInstance() {
    static UMengShareHelper instance;
    return &instance;
}

bool UMengShareHelper::init(int orient, const char* appKey, const std::vector<int>& platforms,
                            const std::map<int, std::string>& appIds, const std::map<int, std::string>& appSecrets) {
    (void)orient;
    (void)appSecrets;
    // A later init overwrites the flag, so a failed restart disables sharing again.
    _enabled = AndroidUMengShareHelper::getInstance()->init(appKey, platforms, appIds);
    return _enabled;
}

namespace {

UMengShareHelper::ShareTap& shareTap() {
    static UMengShareHelper::ShareTap tap;
    return tap;
}

}  // namespace

void UMengShareHelper::setShareTap(ShareTap tap) { shareTap() = std::move(tap); }

void UMengShareHelper::share(const std::string& kind, const std::string& text, const std::string& url,
                             const engine::Image* image) {
    // The tap runs before the enabled test and learns only whether an image came, not the image
    // itself.
    if (shareTap()) shareTap()(kind, text, url, image != nullptr);
    if (!_enabled) return;
    AndroidUMengShareHelper::getInstance()->share(kind, text, url, image);
}

void UMengShareHelper::likeFacebook(const std::string& url, const std::string& fallbackUrl) {
    if (!_enabled) return;
    // The fallback is tried only when the first open reports failure.
    if (!AndroidUtils::openURL(url)) AndroidUtils::openURL(fallbackUrl);
}

bool UMengShareHelper::handleOpenURL(void* url) {
    (void)url;
    return true;
}

void UMengShareHelper::onShareSuccess() { dispatchEvent(kEventTypeShareSuccess); }

}  // namespace kzq
