// The themed bonus game of bonus id 7, loaded from "ccb/JewelBonusScene.ccbi".
#pragma once

namespace engine {
class Layer;
}

class JewelBonusScene {
public:
    // The UI-builder scene file the game is loaded from.
    static const char* sceneFile() { return "ccb/JewelBonusScene.ccbi"; }
    // Loads the game through its own loader and returns its root layer, or null.
    static engine::Layer* createScene();
};
