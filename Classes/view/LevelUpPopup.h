// The level-up popup: the new level in large digits and its reward coins; when a
// machine was unlocked the card turns over to show it.
#pragma once

#include "engine/ui/Control.h"
#include "kzq/ui/ModalLayer.h"
#include "view/ViewBinder.h"
#include "view/ViewLoader.h"

namespace engine {
class ControlButton;
class RenderTexture;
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
    ~LevelUpPopup() override;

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

    // Whether the card has turned over to the unlocked machine.
    bool isTurned() const { return turned_; }
    // The new level's digits on the card (null before the entrance and after the turn).
    engine::Node* getLevelDigits() const { return levelDigits_; }

    // After the dim and pop-in: the level's digits, the turning glow, the level-up sound.
    void onEnterTransitionDidFinish() override;
    // However it goes, the game core plays its next queued event.
    void onExit() override;

protected:
    // The texts; the share button hidden and the OK button moved to the middle.
    void onLoaded() override;

private:
    // Half-way through the turn: the reward goes, the unlocked machine shows.
    void turnOver();
    // The snapshot taken for sharing, shared a moment later.
    void shareStep(float dt);

    engine::Node* levelDigits_ = nullptr;  // child of bg
    bool turned_ = false;
    bool entered_ = false;
    // Held while a share waits; null otherwise.
    engine::RenderTexture* snapshot_ = nullptr;
};

class LevelUpPopupLoader : public ViewLoader<LevelUpPopupLoader, LevelUpPopup> {};
