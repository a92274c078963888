// The bet hint over the slot scene: after a total-bet change it pulses the arrows of
// the change's direction, shows an experience symbol's worth and fades away (2 s
// fully shown, 1 s fading, then it removes itself); every change while it shows
// restarts that.
#pragma once

#include "engine/nodes/LayerColor.h"
#include "view/ViewBinder.h"
#include "view/ViewLoader.h"

namespace engine {
class Label;
class LabelAtlas;
class Sprite;
}  // namespace engine
namespace kzq {
class WEvent;
}

class AdjustBetHintPopup : public engine::LayerColor, public ViewBinder {
public:
    static constexpr const char* kClassName = "AdjustBetHintPopup";
    static constexpr const char* kSceneFile = "ccb/AdjustBetHintPopup.ccbi";

    // A new view with every member null (the loader's node factory); null on failure.
    static AdjustBetHintPopup* create();
    AdjustBetHintPopup();

    // The arrows of the direction pulse (switching only when it changed), and the
    // fading restarts.
    void showInc(bool up);
    // The experience one experience symbol gives at Game's bet, at most 70 points wide.
    void showExp();
    // "kEventTypeTotalBetChanged" while on stage: the new direction and experience.
    void onTotalBetChanged(kzq::WEvent* event);
    // The fade is over: the hint removes itself.
    void fadeOutEnd();
    // Fades everything in it: the opacity goes to every descendant (the layer
    // itself is never filled).
    void setOpacity(uint8_t opacity) override;
    void draw(engine::Renderer& renderer, const engine::AffineTransform& nodeToWorld) override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

    // The experience digits (made in code) and the direction shown last.
    engine::LabelAtlas* expLabel = nullptr;
    bool shownUp = true;

    // Members, held while bound.
    engine::Label* labelDesc1 = nullptr;
    engine::Label* labelDesc2 = nullptr;
    engine::Sprite* spinMinus = nullptr;
    engine::Sprite* spinPlus = nullptr;
    engine::Sprite* spinExp = nullptr;
    engine::Sprite* bonusMinus = nullptr;
    engine::Sprite* bonusPlus = nullptr;
    engine::Sprite* bonusExp = nullptr;

protected:
    void onLoaded() override;
};

class AdjustBetHintPopupLoader : public ViewLoader<AdjustBetHintPopupLoader, AdjustBetHintPopup> {};
