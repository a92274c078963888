// The themed bonus game of bonus id 9, loaded from "ccb/FruitBonusScene.ccbi".
#pragma once

namespace engine {
class Layer;
}

class FruitBonusScene {
public:
    // The UI-builder scene file the game is loaded from.
    static const char* sceneFile() { return "ccb/FruitBonusScene.ccbi"; }
    // Loads the game through its own loader and returns its root layer, or null.
    static engine::Layer* createScene();
};
