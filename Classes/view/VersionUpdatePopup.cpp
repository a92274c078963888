#include "view/VersionUpdatePopup.h"

VersionUpdatePopupLoader* VersionUpdatePopupLoader::getInstance() {
    // TODO(screens): not built yet; the loader registers with the library's
    // loader registry on first use.
    static VersionUpdatePopupLoader instance;
    return &instance;
}

VersionUpdatePopup* VersionUpdatePopupLoader::loadNode(const char* file, engine::Ref* owner) {
    (void)file;
    (void)owner;
    // TODO(screens): not built yet; the popup comes with the screens. Until then
    // there is no popup to show.
    return nullptr;
}
