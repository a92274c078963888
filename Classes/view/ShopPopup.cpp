#include "view/ShopPopup.h"

#include <new>

ShopPopup* ShopPopup::createPopup(kzq::ShopMan* shop) {
    // TODO(screens): not built yet; the items and buttons, read from
    // "ccb/ShopPopup.ccbi", come with the screens. Until then the popup shows nothing.
    auto* popup = new (std::nothrow) ShopPopup();
    if (popup != nullptr && popup->init()) {
        popup->shop_ = shop;
        popup->autorelease();
        return popup;
    }
    delete popup;
    return nullptr;
}
