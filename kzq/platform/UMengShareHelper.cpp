#include "kzq/platform/UMengShareHelper.h"

#include <utility>

namespace kzq {

bool UMengShareHelper::_enabled = false;

UMengShareHelper* UMengShareHelper::getInstance() {
    static UMengShareHelper instance;
    return &instance;
}

bool UMengShareHelper::init(int orient, const char* appKey, const std::vector<int>& platforms,
                            const std::map<int, std::string>& appIds, const std::map<int, std::string>& appSecrets) {
    (void)orient;
    (void)appKey;
    (void)platforms;
    (void)appIds;
    (void)appSecrets;
    // TODO(platform services): not built yet; the Android sharing bridge starts
    // the service and answers. Until then sharing stays disabled.
    _enabled = false;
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
    if (shareTap()) shareTap()(kind, text, url, image != nullptr);
    if (!_enabled) return;
    // TODO(platform services): not built yet; the Android sharing bridge saves the
    // picture as the shared snapshot and hands the share to the Java side. Until
    // then (and while init keeps sharing disabled) nothing is shared.
}

void UMengShareHelper::onShareSuccess() { dispatchEvent(kEventTypeShareSuccess); }

}  // namespace kzq
