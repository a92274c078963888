// The aerospace machine's risk-take bonus game: a rolling amount the player takes
// or risks for another draw while chances last.
#pragma once

#include <cstdint>

#include "engine/ui/Control.h"
#include "view/ViewBinder.h"
#include "view/ViewLoader.h"
#include "view/bonus/RiskTakeBonusScene.h"

namespace engine {
class ControlButton;
class Label;
class LabelAtlas;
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

    // Both buttons enabled or disabled.
    void enableButton(bool enabled);
    // The rolling amount, and whether it rolls.
    const engine::LabelAtlas* digitLabel() const { return digitLabel_; }
    bool rolling() const { return rolling_; }

protected:
    void onLoaded() override;

private:
    void showLeftChances();
    // The counter shows amount, shrunk to fit 460 points.
    void showCoin(long long amount);
    void animateCoin();
    void animateCoinEnd();
    // Buttons and captions at opacity.
    void setControlsOpacity(uint8_t opacity);

    engine::LabelAtlas* digitLabel_ = nullptr;
    int rollStep_ = 0;
    bool rolling_ = false;
};

class AerospaceBonusSceneLoader : public ViewLoader<AerospaceBonusSceneLoader, AerospaceBonusScene> {};
