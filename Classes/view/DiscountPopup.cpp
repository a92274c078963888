#include "view/DiscountPopup.h"

void DiscountPopup::setConfig(const NotificationConfig& config) {
    // TODO(screens): not built yet; the three labels come with the screens.
    config_ = config;
}

DiscountPopupLoader* DiscountPopupLoader::getInstance() {
    // TODO(screens): not built yet; the loader registers with the library's
    // loader registry on first use.
    static DiscountPopupLoader instance;
    return &instance;
}

DiscountPopup* DiscountPopupLoader::loadNode(const char* file, engine::Ref* owner) {
    (void)file;
    (void)owner;
    // TODO(screens): not built yet; the popup comes with the screens. Until then
    // there is no popup to show.
    return nullptr;
}
