// The jigsaw piece's info popup, shown the first time a piece lands: what pieces
// do, with an OK button.
#pragma once

#include "engine/ui/Control.h"
#include "kzq/core/WEventDispatcher.h"
#include "kzq/ui/ModalLayer.h"
#include "view/ViewBinder.h"
#include "view/ViewLoader.h"

namespace engine {
class ControlButton;
class Label;
class Sprite;
}  // namespace engine

class JigsawSymbolPopup : public kzq::WEventDispatcher, public kzq::ModalLayer, public ViewBinder {
public:
    static constexpr const char* kClassName = "JigsawSymbolPopup";
    static constexpr const char* kSceneFile = "ccb/JigsawSymbolPopup.ccbi";
    static constexpr const char* kSound = "audio/jackpot_popup.mp3";

    // A new view with every member null (the loader's node factory); null on failure.
    static JigsawSymbolPopup* create();
    JigsawSymbolPopup();

    // "confirmBtnCallBack": the popup leaves (its dim layer with it), then the click.
    void confirmBtnCallBack(engine::Ref* sender, engine::Control::EventType event);
    // The modal entrance, then the info sound once.
    void onEnterTransitionDidFinish() override;
    // Leaving the scene graph: the node leaves, then "kEventTypeClose" on itself.
    void onExit() override;

    // Members, held while bound.
    engine::Label* title = nullptr;
    engine::Sprite* symbol = nullptr;
    engine::Label* desc = nullptr;
    engine::Label* labelButton = nullptr;
    engine::ControlButton* confirmButton = nullptr;

protected:
    void onLoaded() override;
};

class JigsawSymbolPopupLoader : public ViewLoader<JigsawSymbolPopupLoader, JigsawSymbolPopup> {};
