// The double-up card game, which stakes Game's lastWinCoins.
#pragma once

#include "engine/nodes/Layer.h"

namespace engine {
class Scene;
}

class DoubleWinScene : public engine::Layer {
public:
    // A new autoreleased scene holding the game.
    static engine::Scene* scene();
    // A new autoreleased game; null when it cannot be built.
    static DoubleWinScene* create();
};
