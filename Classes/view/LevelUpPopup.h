// The level-up popup: the new level in large digits and its reward coins; when a
// machine was unlocked the card turns over to show it.
#pragma once

#include "engine/ui/Control.h"
#include "kzq/ui/ModalLayer.h"
#include "view/ViewBinder.h"
#include "view/ViewLoader.h"

namespace engine {
class ControlButton;
class Label;
class Sprite;
}  // namespace engine

class LevelUpPopup : public kzq::ModalLayer, public ViewBinder {
public:
    static constexpr const char* kClassName = "LevelUpPopup";
    static constexpr const char* kSceneFile = "ccb/LevelUpPopup.ccbi";

    // A new view with every member null (the loader's node factory); null on failure.
    static LevelUpPopup* create();
    LevelUpPopup();

    // Keeps the level-up's three values and shows the new level's reward coins.
    void setParam(bool slotsUnlocked, int oldLevel, int newLevel);

    // "confirmBtnCallBack": the popup leaves (its dim layer with it), then the click.
    void confirmBtnCallBack(engine::Ref* sender, engine::Control::EventType event);
    // "shareBtnCallBack": shares a snapshot of the level-up (never reachable: the button is hidden).
    void shareBtnCallBack(engine::Ref* sender, engine::Control::EventType event);

    // Members, held while bound.
    engine::Sprite* bg = nullptr;
    engine::Label* labelTitle = nullptr;
    engine::Sprite* light = nullptr;
    engine::Sprite* sprite = nullptr;
    engine::Sprite* coinIcon = nullptr;
    engine::Label* labelCoin = nullptr;
    engine::Label* labelConfirm = nullptr;
    engine::Label* labelShare = nullptr;
    engine::ControlButton* confirmBtn = nullptr;
    engine::ControlButton* shareBtn = nullptr;

    // The level-up shown.
    bool slotsUnlocked = false;
    int oldLevel = 0;
    int newLevel = 0;

protected:
    void onLoaded() override;
};

class LevelUpPopupLoader : public ViewLoader<LevelUpPopupLoader, LevelUpPopup> {};
