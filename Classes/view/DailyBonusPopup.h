// The daily bonus: six days of the streak with their coin or experience rewards;
// today's is collected once, then the popup can be closed.
#pragma once

#include <vector>

#include "engine/ui/Control.h"
#include "kzq/ui/ModalLayer.h"
#include "view/ViewBinder.h"
#include "view/ViewLoader.h"

namespace engine {
class ControlButton;
class Label;
}  // namespace engine

class DailyBonusPopup : public kzq::ModalLayer, public ViewBinder {
public:
    static constexpr const char* kClassName = "DailyBonusPopup";
    static constexpr const char* kSceneFile = "ccb/DailyBonusPopup.ccbi";

    // A new view with every member null (the loader's node factory); null on failure.
    static DailyBonusPopup* create();
    DailyBonusPopup();

    // "collectBtnCallBack": collects today's reward once and flies its icons to the heads-up display.
    void collectBtnCallBack(engine::Ref* sender, engine::Control::EventType event);
    // "closeBtnCallBack": the popup leaves (its dim layer with it), then the click.
    void closeBtnCallBack(engine::Ref* sender, engine::Control::EventType event);

    // Members, held while bound.
    engine::ControlButton* collectBtn = nullptr;
    engine::ControlButton* closeBtn = nullptr;
    engine::Label* labelClose = nullptr;
    engine::Label* title = nullptr;
    std::vector<engine::Node*> cells;    // "bonus1" ... "bonus6"
    std::vector<engine::Label*> labels;  // "label1" ... "label6"

protected:
    void onLoaded() override;
};

class DailyBonusPopupLoader : public ViewLoader<DailyBonusPopupLoader, DailyBonusPopup> {};
