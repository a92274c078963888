// The jackpot popup: flashes its banner when all five jackpot letters are lit and
// leaves by itself, telling its opener ("kEventTypeClose" on itself) as it goes.
#pragma once

#include "kzq/core/WEventDispatcher.h"
#include "kzq/ui/FlashModalLayer.h"
#include "view/ViewBinder.h"
#include "view/ViewLoader.h"

namespace engine {
class Sprite;
}

class JackpotPopup : public kzq::FlashModalLayer, public ViewBinder, public kzq::WEventDispatcher {
public:
    static constexpr const char* kClassName = "JackpotPopup";
    static constexpr const char* kSceneFile = "ccb/JackpotPopup.ccbi";
    static constexpr const char* kSound = "audio/big_win.mp3";

    // A new view with every member null (the loader's node factory); null on failure.
    static JackpotPopup* create();
    JackpotPopup();

    // The jackpotSprite zooms and pulses, not the whole popup.
    engine::Node* getAnimNode() override;
    // The flash entrance, then the jackpot sound once.
    void onEnterTransitionDidFinish() override;
    // Leaving the scene graph: "kEventTypeClose" on itself while still in it, then the node leaves.
    void onExit() override;

    // Members, held while bound.
    engine::Sprite* jackpotSprite = nullptr;
};

class JackpotPopupLoader : public ViewLoader<JackpotPopupLoader, JackpotPopup> {};
