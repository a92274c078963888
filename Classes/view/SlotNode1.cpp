#include "view/SlotNode1.h"

#include <new>

SlotNode1* SlotNode1::create() {
    // TODO(screens): not built yet; the machine tiles come with the screens.
    // Until then the page shows nothing.
    auto* node = new (std::nothrow) SlotNode1();
    if (node != nullptr && node->init()) {
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}
