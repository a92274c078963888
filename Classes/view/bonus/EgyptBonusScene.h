// The themed bonus game of bonus id 5, loaded from "ccb/EgyptBonusScene.ccbi".
#pragma once

namespace engine {
class Layer;
}

class EgyptBonusScene {
public:
    // The UI-builder scene file the game is loaded from.
    static const char* sceneFile() { return "ccb/EgyptBonusScene.ccbi"; }
    // Loads the game through its own loader and returns its root layer, or null.
    static engine::Layer* createScene();
};
