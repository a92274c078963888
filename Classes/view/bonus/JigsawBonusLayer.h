// The jigsaw bonus game of twelve collected pieces, and its loader from the
// UI-builder scene file.
#pragma once

#include "engine/nodes/Layer.h"

namespace engine {
class Ref;
class Scene;
}  // namespace engine

class JigsawBonusLayer : public engine::Layer {
public:
    // A new autoreleased game; null when it cannot be built.
    static JigsawBonusLayer* create();
};

class JigsawBonusLayerLoader {
public:
    // The process-wide loader, made on first use.
    static JigsawBonusLayerLoader* getInstance();
    // The game read from the scene file, wrapped in a new autoreleased scene.
    engine::Scene* loadScene(const char* file, engine::Ref* owner);
};
