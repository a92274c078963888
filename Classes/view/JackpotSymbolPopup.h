// The jackpot letters' info popup, shown the first time a letter lands: what the
// letters do, with an OK button.
#pragma once

#include "engine/ui/Control.h"
#include "kzq/ui/ModalLayer.h"
#include "view/ViewBinder.h"
#include "view/ViewLoader.h"

namespace engine {
class ControlButton;
class Label;
}  // namespace engine

class JackpotSymbolPopup : public kzq::ModalLayer, public ViewBinder {
public:
    static constexpr const char* kClassName = "JackpotSymbolPopup";
    static constexpr const char* kSceneFile = "ccb/JackpotSymbolPopup.ccbi";

    // A new view with every member null (the loader's node factory); null on failure.
    static JackpotSymbolPopup* create();
    JackpotSymbolPopup();

    // "confirmBtnCallBack": the popup leaves (its dim layer with it), then the click.
    void confirmBtnCallBack(engine::Ref* sender, engine::Control::EventType event);

    // Members, held while bound.
    engine::Label* title = nullptr;
    engine::Label* desc = nullptr;
    engine::Label* labelButton = nullptr;
    engine::ControlButton* confirmButton = nullptr;

protected:
    void onLoaded() override;
};

class JackpotSymbolPopupLoader : public ViewLoader<JackpotSymbolPopupLoader, JackpotSymbolPopup> {};
