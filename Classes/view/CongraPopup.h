// The congratulation popup of free spins, a completed jigsaw, a full flame meter and
// a bonus game: a titled message that flashes and leaves by itself, telling its opener
// ("kEventTypeClose" on itself) once it has gone.
#pragma once

#include <string>

#include "kzq/core/WEventDispatcher.h"
#include "kzq/ui/FlashModalLayer.h"
#include "view/ViewBinder.h"
#include "view/ViewLoader.h"

namespace engine {
class Label;
}

class CongraPopup : public kzq::WEventDispatcher, public kzq::FlashModalLayer, public ViewBinder {
public:
    static constexpr const char* kClassName = "CongraPopup";
    static constexpr const char* kSceneFile = "ccb/CongraPopup.ccbi";
    static constexpr const char* kSound = "audio/congratulation.mp3";

    // A new view with every member null (the loader's node factory); null on failure.
    static CongraPopup* create();
    CongraPopup();

    // The title and the message, shown as given.
    void setParam(const std::string& titleText, const std::string& contentText);
    // The flash entrance, then the congratulation sound once.
    void onEnterTransitionDidFinish() override;
    // Leaving the scene graph: the node leaves, then "kEventTypeClose" on itself.
    void onExit() override;

    // Members, held while bound.
    engine::Label* title = nullptr;
    engine::Label* content = nullptr;
};

class CongraPopupLoader : public ViewLoader<CongraPopupLoader, CongraPopup> {};
