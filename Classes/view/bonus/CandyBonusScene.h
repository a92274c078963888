// The candy machine's roulette bonus game: wheels of coin slices and a slice that
// leads to the next, higher wheel; each spin draws its slice.
#pragma once

#include "engine/ui/Control.h"
#include "view/ViewBinder.h"
#include "view/ViewLoader.h"
#include "view/bonus/RouletteBonusScene.h"

namespace engine {
class ControlButton;
class Label;
class Sprite;
}  // namespace engine

class CandyBonusScene : public RouletteBonusScene, public ViewBinder {
public:
    static constexpr const char* kClassName = "CandyBonusScene";
    static constexpr const char* kSceneFile = "ccb/CandyBonusScene.ccbi";

    // A new view with every member null (the loader's node factory); null on failure.
    static CandyBonusScene* create();
    // Reads the game's scene file through its loader: the game's layer, in no scene;
    // null when the file cannot make it.
    static engine::Layer* createScene();
    static const char* sceneFile() { return kSceneFile; }
    CandyBonusScene();

    // "spinBtnCallBack": spins the wheel.
    void spinBtnCallBack(engine::Ref* sender, engine::Control::EventType event);

    // Members, held while bound.
    engine::Sprite* wheel = nullptr;              // "roulette"
    engine::Sprite* wheelGrid = nullptr;          // "rouletteGrid"
    engine::ControlButton* spinButton = nullptr;  // "spinBtn"
    engine::Label* spinLabel = nullptr;

    // Labels the current wheel's grid and enables the spin button.
    void initLevel();
    // Whether the wheel turns (or the game waits for the next wheel).
    bool spinning() const { return spinning_; }

protected:
    void onLoaded() override;

private:
    void rotationEnd();
    // The slice label of a value on the current wheel.
    engine::Node* sliceLabel(int value);

    bool spinning_ = false;
};

class CandyBonusSceneLoader : public ViewLoader<CandyBonusSceneLoader, CandyBonusScene> {};
