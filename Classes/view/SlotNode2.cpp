#include "view/SlotNode2.h"

#include <new>

SlotNode2* SlotNode2::create() {
    // TODO(screens): not built yet; the machine tiles come with the screens.
    // Until then the page shows nothing.
    auto* node = new (std::nothrow) SlotNode2();
    if (node != nullptr && node->init()) {
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}
