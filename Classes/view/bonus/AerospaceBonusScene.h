// The themed bonus game of bonus id 8, loaded from "ccb/AerospaceBonusScene.ccbi".
#pragma once

namespace engine {
class Layer;
}

class AerospaceBonusScene {
public:
    // The UI-builder scene file the game is loaded from.
    static const char* sceneFile() { return "ccb/AerospaceBonusScene.ccbi"; }
    // Loads the game through its own loader and returns its root layer, or null.
    static engine::Layer* createScene();
};
