// The aerospace machine's risk-take bonus game: a rolling amount the player takes
// or risks for another draw while chances last.
#pragma once

#include "engine/ui/Control.h"
#include "view/ViewBinder.h"
#include "view/ViewLoader.h"
#include "view/bonus/RiskTakeBonusScene.h"

namespace engine {
class ControlButton;
class Label;
}  // namespace engine

class AerospaceBonusScene : public RiskTakeBonusScene, public ViewBinder {
public:
    static constexpr const char* kClassName = "AerospaceBonusScene";
    static constexpr const char* kSceneFile = "ccb/AerospaceBonusScene.ccbi";

    // A new view with every member null (the loader's node factory); null on failure.
    static AerospaceBonusScene* create();
    // Reads the game's scene file through its loader: the game's layer, in no scene;
    // null when the file cannot make it.
    static engine::Layer* createScene();
    static const char* sceneFile() { return kSceneFile; }
    AerospaceBonusScene();

    // "takeBtnCallBack": takes the amount shown and ends the game.
    void takeBtnCallBack(engine::Ref* sender, engine::Control::EventType event);
    // "riskBtnCallBack": risks the amount for another draw.
    void riskBtnCallBack(engine::Ref* sender, engine::Control::EventType event);

    // Members, held while bound.
    engine::Label* titleLabel = nullptr;          // "labelTitle"
    engine::Label* chancesLabel = nullptr;        // "labelChances"
    engine::Label* takeLabel = nullptr;           // "labelTake"
    engine::Label* riskLabel = nullptr;           // "labelRisk"
    engine::ControlButton* takeButton = nullptr;  // "takeBtn"
    engine::ControlButton* riskButton = nullptr;  // "riskBtn"

protected:
    void onLoaded() override;
};

class AerospaceBonusSceneLoader : public ViewLoader<AerospaceBonusSceneLoader, AerospaceBonusScene> {};
