// The lobby page of the tiles of machines 1 to 6.
#pragma once

#include "engine/nodes/Node.h"

class SlotNode1 : public engine::Node {
public:
    // A new autoreleased page; null when it cannot be built.
    static SlotNode1* create();
};
