// The themed bonus game of bonus id 10, loaded from "ccb/CandyBonusScene.ccbi".
#pragma once

namespace engine {
class Layer;
}

class CandyBonusScene {
public:
    // The UI-builder scene file the game is loaded from.
    static const char* sceneFile() { return "ccb/CandyBonusScene.ccbi"; }
    // Loads the game through its own loader and returns its root layer, or null.
    static engine::Layer* createScene();
};
