// The themed bonus game of bonus id 1, loaded from "ccb/PirateBonusScene.ccbi".
#pragma once

namespace engine {
class Layer;
}

class PirateBonusScene {
public:
    // The UI-builder scene file the game is loaded from.
    static const char* sceneFile() { return "ccb/PirateBonusScene.ccbi"; }
    // Loads the game through its own loader and returns its root layer, or null.
    static engine::Layer* createScene();
};
