// The out-of-money popup: sends the player to the coin shop and once a day offers a
// share rewarded with coins.
#pragma once

#include "engine/ui/Control.h"
#include "kzq/ui/ModalLayer.h"
#include "view/ViewBinder.h"
#include "view/ViewLoader.h"

namespace engine {
class ControlButton;
class Label;
}  // namespace engine

class OutOfMoneyPopup : public kzq::ModalLayer, public ViewBinder {
public:
    static constexpr const char* kClassName = "OutOfMoneyPopup";
    static constexpr const char* kSceneFile = "ccb/OutOfMoneyPopup.ccbi";

    // A new view with every member null (the loader's node factory); null on failure.
    static OutOfMoneyPopup* create();
    OutOfMoneyPopup();

    // "shopBtnCallBack": closes the popup and opens the coin shop.
    void shopBtnCallBack(engine::Ref* sender, engine::Control::EventType event);
    // "shareBtnCallBack": shares the game for the daily share reward; the popup stays.
    void shareBtnCallBack(engine::Ref* sender, engine::Control::EventType event);
    // "closeBtnCallBack": the popup leaves (its dim layer with it), then the click.
    void closeBtnCallBack(engine::Ref* sender, engine::Control::EventType event);

    // Members, held while bound.
    engine::ControlButton* shopBtn = nullptr;
    engine::ControlButton* shareBtn = nullptr;
    engine::ControlButton* closeBtn = nullptr;
    engine::Label* labelShop = nullptr;
    engine::Label* labelShare = nullptr;
    engine::Label* title = nullptr;
    engine::Label* content = nullptr;

protected:
    void onLoaded() override;
};

class OutOfMoneyPopupLoader : public ViewLoader<OutOfMoneyPopupLoader, OutOfMoneyPopup> {};
