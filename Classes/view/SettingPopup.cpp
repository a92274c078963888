#include "view/SettingPopup.h"

#include "engine/nodes/Label.h"
#include "engine/ui/ControlButton.h"
#include "view/NodeFactory.h"

SettingPopup::SettingPopup() : ViewBinder(this, kClassName) {
    popIn_ = true;
    bindMember("musicOnBtn", musicOnBtn);
    bindMember("musicOffBtn", musicOffBtn);
    bindMember("soundOnBtn", soundOnBtn);
    bindMember("soundOffBtn", soundOffBtn);
    bindMember("closeBtn", closeBtn);
    bindMember("title", title);
    bindMember("music", music);
    bindMember("sound", sound);
    bindSelector("toggleMusicCallBack", &SettingPopup::toggleMusicCallBack);
    bindSelector("toggleSoundCallBack", &SettingPopup::toggleSoundCallBack);
    bindSelector("closeBtnCallBack", &SettingPopup::closeBtnCallBack);
}

SettingPopup* SettingPopup::create() { return createPopup<SettingPopup>(); }

void SettingPopup::onLoaded() {
    // TODO(screens): not built yet; the buttons shown for the stored "music_on" and "sound_on" and the three texts.
}

void SettingPopup::toggleMusicCallBack(engine::Ref*, engine::Control::EventType) {
    // TODO(screens): not built yet; switches the music on or off and stores "music_on".
}

void SettingPopup::toggleSoundCallBack(engine::Ref*, engine::Control::EventType) {
    // TODO(screens): not built yet; switches the sound effects on or off and stores "sound_on".
}

void SettingPopup::closeBtnCallBack(engine::Ref*, engine::Control::EventType) {
    removeFromParent();
    playClick();
}
