#include "view/ShopPopup.h"

#include "view/NodeFactory.h"

ShopPopup* ShopPopup::createPopup(kzq::ShopMan* shop) {
    // TODO(screens): not built yet; the items and buttons, read from
    // "ccb/ShopPopup.ccbi", come with the screens. Until then the popup shows nothing.
    ShopPopup* popup = createNode<ShopPopup>();
    if (popup != nullptr) popup->shop_ = shop;
    return popup;
}
