#include "view/SlotNode1.h"

#include "view/NodeFactory.h"

SlotNode1* SlotNode1::create() {
    // TODO(screens): not built yet; the machine tiles come with the screens.
    // Until then the page shows nothing.
    return createNode<SlotNode1>();
}
