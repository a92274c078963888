// The lobby: the pages of machine tiles, the timed bonus and the daily bonus.
#pragma once

#include "engine/nodes/Layer.h"

namespace engine {
class Scene;
}

class LobbyScene : public engine::Layer {
public:
    // A new autoreleased scene holding a fresh lobby.
    static engine::Scene* scene();
    // A new autoreleased lobby; null when it cannot be built.
    static LobbyScene* create();
};
