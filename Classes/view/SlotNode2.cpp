#include "view/SlotNode2.h"

#include "view/NodeFactory.h"

SlotNode2* SlotNode2::create() {
    // TODO(screens): not built yet; the machine tiles come with the screens.
    // Until then the page shows nothing.
    return createNode<SlotNode2>();
}
