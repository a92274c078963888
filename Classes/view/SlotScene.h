// The slot play scene of the current machine: reels, pay lines, win
// presentation, free spins and the feature displays, built from Game alone.
#pragma once

#include "engine/nodes/Layer.h"

namespace engine {
class Scene;
}

class SlotScene : public engine::Layer {
public:
    // A new autoreleased scene holding a new slot scene for Game's current machine.
    static engine::Scene* scene();
    // A new autoreleased slot scene; null when it cannot be built.
    static SlotScene* create();
};
