// The themed bonus game of bonus id 4, loaded from "ccb/ChristmasBonusScene.ccbi".
#pragma once

namespace engine {
class Layer;
}

class ChristmasBonusScene {
public:
    // The UI-builder scene file the game is loaded from.
    static const char* sceneFile() { return "ccb/ChristmasBonusScene.ccbi"; }
    // Loads the game through its own loader and returns its root layer, or null.
    static engine::Layer* createScene();
};
