// The themed bonus game of bonus id 3, loaded from "ccb/ForestBonusScene.ccbi".
#pragma once

namespace engine {
class Layer;
}

class ForestBonusScene {
public:
    // The UI-builder scene file the game is loaded from.
    static const char* sceneFile() { return "ccb/ForestBonusScene.ccbi"; }
    // Loads the game through its own loader and returns its root layer, or null.
    static engine::Layer* createScene();
};
