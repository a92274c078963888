// The bet hint over the slot scene: after a total-bet change it pulses the arrows of
// the change's direction, shows an experience symbol's worth and fades away.
#pragma once

#include "engine/nodes/LayerColor.h"
#include "view/ViewBinder.h"
#include "view/ViewLoader.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

class AdjustBetHintPopup : public engine::LayerColor, public ViewBinder {
public:
    static constexpr const char* kClassName = "AdjustBetHintPopup";
    static constexpr const char* kSceneFile = "ccb/AdjustBetHintPopup.ccbi";

    // A new view with every member null (the loader's node factory); null on failure.
    static AdjustBetHintPopup* create();
    AdjustBetHintPopup();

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
