// The lobby page of the tiles of machines 7 to 11.
#pragma once

#include "engine/nodes/Node.h"

class SlotNode2 : public engine::Node {
public:
    // A new autoreleased page; null when it cannot be built.
    static SlotNode2* create();
};
