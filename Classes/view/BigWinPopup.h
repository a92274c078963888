// The big-win popup: flashes its banner over the slot scene for a few seconds and
// leaves by itself; the result queue goes on when it has left.
#pragma once

#include "kzq/ui/FlashModalLayer.h"
#include "view/ViewBinder.h"
#include "view/ViewLoader.h"

namespace engine {
class Sprite;
}

class BigWinPopup : public kzq::FlashModalLayer, public ViewBinder {
public:
    static constexpr const char* kClassName = "BigWinPopup";
    static constexpr const char* kSceneFile = "ccb/BigWinPopup.ccbi";
    static constexpr const char* kSound = "audio/big_win.mp3";

    // A new view with every member null (the loader's node factory); null on failure.
    static BigWinPopup* create();
    BigWinPopup();

    // The bigwinSprite zooms and pulses, not the whole popup.
    engine::Node* getAnimNode() override;
    // The flash entrance, then the big-win sound once.
    void onEnterTransitionDidFinish() override;
    // Leaving the scene graph asks for the next queued result (LogicMan::checkDelayedEvent),
    // then the node leaves.
    void onExit() override;

    // Members, held while bound.
    engine::Sprite* bigwinSprite = nullptr;
};

class BigWinPopupLoader : public ViewLoader<BigWinPopupLoader, BigWinPopup> {};
