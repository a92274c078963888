#include "kzq/platform/UMengShareHelper.h"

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

void UMengShareHelper::onShareSuccess() { dispatchEvent(kEventTypeShareSuccess); }

}  // namespace kzq
