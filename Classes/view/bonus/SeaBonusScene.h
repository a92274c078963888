// The themed bonus game of bonus id 2, loaded from "ccb/SeaBonusLayer.ccbi".
#pragma once

namespace engine {
class Layer;
}

class SeaBonusScene {
public:
    // The UI-builder scene file the game is loaded from.
    static const char* sceneFile() { return "ccb/SeaBonusLayer.ccbi"; }
    // Loads the game through its own loader and returns its root layer, or null.
    static engine::Layer* createScene();
};
