// The version popup: asks the player to update the app, optionally (it can be
// closed) or by force (no close button, it stays). The example every view copies: a
// modal popup with its members, selectors, loaded step and loader.
#pragma once

#include "engine/ui/Control.h"
#include "kzq/ui/ModalLayer.h"
#include "view/ViewBinder.h"
#include "view/ViewLoader.h"

namespace engine {
class ControlButton;
class Label;
}  // namespace engine

class VersionUpdatePopup : public kzq::ModalLayer, public ViewBinder {
public:
    static constexpr const char* kClassName = "VersionUpdatePopup";
    static constexpr const char* kSceneFile = "ccb/VersionUpdatePopup.ccbi";

    // A new popup with every member null (the loader's node factory); null on failure.
    static VersionUpdatePopup* create();

    // true hides the close button and keeps the popup after the update button.
    void setForce(bool force);
    bool isForce() const { return force_; }

    // "updateBtnCallBack": opens the store page; without force the popup then leaves.
    void updateBtnCallBack(engine::Ref* sender, engine::Control::EventType event);
    // "closeBtnCallBack": the popup leaves.
    void closeBtnCallBack(engine::Ref* sender, engine::Control::EventType event);

    // Members, held while bound.
    engine::ControlButton* updateBtn = nullptr;
    engine::ControlButton* closeBtn = nullptr;
    engine::Label* labelUpdate = nullptr;
    engine::Label* title = nullptr;
    engine::Label* content = nullptr;

    VersionUpdatePopup();

protected:
    // The three texts from the language file.
    void onLoaded() override;

private:
    bool force_ = false;
};

class VersionUpdatePopupLoader : public ViewLoader<VersionUpdatePopupLoader, VersionUpdatePopup> {};
