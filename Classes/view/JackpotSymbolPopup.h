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
    static constexpr const char* kSound = "audio/jackpot_popup.mp3";

    // A new view with every member null (the loader's node factory); null on failure.
    static JackpotSymbolPopup* create();
    JackpotSymbolPopup();

    // "confirmBtnCallBack": the popup leaves (its dim layer with it), then the click.
    void confirmBtnCallBack(engine::Ref* sender, engine::Control::EventType event);
    // The modal entrance, then the info sound once.
    void onEnterTransitionDidFinish() override;
    // Leaving the scene graph: the node leaves, then the next queued result (LogicMan::checkDelayedEvent).
    void onExit() override;

    // Members, held while bound.
    engine::Label* title = nullptr;
    engine::Label* desc = nullptr;
    engine::Label* labelButton = nullptr;
    engine::ControlButton* confirmButton = nullptr;

protected:
    void onLoaded() override;
};

class JackpotSymbolPopupLoader : public ViewLoader<JackpotSymbolPopupLoader, JackpotSymbolPopup> {};
