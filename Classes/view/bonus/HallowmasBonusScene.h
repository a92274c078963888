// The themed bonus game of bonus id 11, loaded from "ccb/HallowmasBonusScene.ccbi".
#pragma once

namespace engine {
class Layer;
}

class HallowmasBonusScene {
public:
    // The UI-builder scene file the game is loaded from.
    static const char* sceneFile() { return "ccb/HallowmasBonusScene.ccbi"; }
    // Loads the game through its own loader and returns its root layer, or null.
    static engine::Layer* createScene();
};
