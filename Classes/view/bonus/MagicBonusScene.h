// The themed bonus game of bonus id 6, loaded from "ccb/MagicBonusScene.ccbi".
#pragma once

namespace engine {
class Layer;
}

class MagicBonusScene {
public:
    // The UI-builder scene file the game is loaded from.
    static const char* sceneFile() { return "ccb/MagicBonusScene.ccbi"; }
    // Loads the game through its own loader and returns its root layer, or null.
    static engine::Layer* createScene();
};
