// The offer popup of a server notification: its title, message and action button,
// which hands the notification back to the game core.
#pragma once

#include "engine/ui/Control.h"
#include "kzq/ui/ModalLayer.h"
#include "logic/NotificationConfig.h"
#include "view/ViewBinder.h"
#include "view/ViewLoader.h"

namespace engine {
class ControlButton;
class Label;
}  // namespace engine

class DiscountPopup : public kzq::ModalLayer, public ViewBinder {
public:
    static constexpr const char* kClassName = "DiscountPopup";
    static constexpr const char* kSceneFile = "ccb/DiscountPopup.ccbi";

    // A new view with every member null (the loader's node factory); null on failure.
    static DiscountPopup* create();
    DiscountPopup();

    // Shows the notification: its title and message as they came, its button text
    // localized; keeps a copy for the action button (the table may be replaced
    // while the popup shows).
    void setConfig(const NotificationConfig& config);
    const NotificationConfig& getConfig() const { return config_; }

    // "actionBtnCallBack": closes the popup and performs the notification's action.
    void actionBtnCallBack(engine::Ref* sender, engine::Control::EventType event);
    // "closeBtnCallBack": the popup leaves (its dim layer with it), then the click.
    void closeBtnCallBack(engine::Ref* sender, engine::Control::EventType event);

    // Members, held while bound.
    engine::ControlButton* actionBtn = nullptr;
    engine::ControlButton* closeBtn = nullptr;
    engine::Label* labelTitle = nullptr;
    engine::Label* labelBtn = nullptr;
    engine::Label* labelContent = nullptr;

private:
    NotificationConfig config_;
};

class DiscountPopupLoader : public ViewLoader<DiscountPopupLoader, DiscountPopup> {};
