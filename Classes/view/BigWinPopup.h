// The big-win popup: flashes its banner over the slot scene for a few seconds and
// leaves by itself.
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

    // A new view with every member null (the loader's node factory); null on failure.
    static BigWinPopup* create();
    BigWinPopup();

    // The bigwinSprite zooms and pulses, not the whole popup.
    engine::Node* getAnimNode() override;

    // Members, held while bound.
    engine::Sprite* bigwinSprite = nullptr;
};

class BigWinPopupLoader : public ViewLoader<BigWinPopupLoader, BigWinPopup> {};
