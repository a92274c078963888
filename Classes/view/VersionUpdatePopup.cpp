#include "view/VersionUpdatePopup.h"

#include "view/NodeFactory.h"

VersionUpdatePopupLoader* VersionUpdatePopupLoader::getInstance() {
    // TODO(screens): not built yet; the loader registers with the library's
    // loader registry on first use.
    static VersionUpdatePopupLoader instance;
    return &instance;
}

VersionUpdatePopup* VersionUpdatePopupLoader::loadNode(const char* file, engine::Ref* owner) {
    (void)file;
    (void)owner;
    // TODO(screens): not built yet; the texts and the update and close buttons,
    // read from the scene file, come with the screens. Until then the popup is
    // an empty layer.
    return createNode<VersionUpdatePopup>();
}
