// The settings popup: switches the music and the sound effects on and off, kept in
// the user defaults "music_on" and "sound_on".
#pragma once

#include "engine/ui/Control.h"
#include "kzq/ui/ModalLayer.h"
#include "view/ViewBinder.h"
#include "view/ViewLoader.h"

namespace engine {
class ControlButton;
class Label;
}  // namespace engine

class SettingPopup : public kzq::ModalLayer, public ViewBinder {
public:
    static constexpr const char* kClassName = "SettingPopup";
    static constexpr const char* kSceneFile = "ccb/SettingPopup.ccbi";

    // A new view with every member null (the loader's node factory); null on failure.
    static SettingPopup* create();
    SettingPopup();

    // "toggleMusicCallBack": switches the music on or off and stores "music_on".
    void toggleMusicCallBack(engine::Ref* sender, engine::Control::EventType event);
    // "toggleSoundCallBack": switches the sound effects on or off and stores "sound_on".
    void toggleSoundCallBack(engine::Ref* sender, engine::Control::EventType event);
    // "closeBtnCallBack": the popup leaves (its dim layer with it), then the click.
    void closeBtnCallBack(engine::Ref* sender, engine::Control::EventType event);

    // Members, held while bound.
    engine::ControlButton* musicOnBtn = nullptr;
    engine::ControlButton* musicOffBtn = nullptr;
    engine::ControlButton* soundOnBtn = nullptr;
    engine::ControlButton* soundOffBtn = nullptr;
    engine::ControlButton* closeBtn = nullptr;
    engine::Label* title = nullptr;
    engine::Label* music = nullptr;
    engine::Label* sound = nullptr;

protected:
    void onLoaded() override;
};

class SettingPopupLoader : public ViewLoader<SettingPopupLoader, SettingPopup> {};
