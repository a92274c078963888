/*
 * Shows and flips two switches, music and sound, whose state lives in the user defaults. onLoaded
 * sets the buttons and captions from the stored values; each toggle flips its value, saves it,
 * swaps its pair of buttons and sets the matching volume. The buttons must be bound before any of
 * this runs.
 */
#include "view/SettingPopup.h"

#include "engine/AudioEngine.h"
#include "engine/UserDefault.h"
#include "engine/nodes/Label.h"
#include "engine/ui/ControlButton.h"
#include "kzq/core/Localization.h"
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

namespace {

// Saved choices are found under these keys; after a rename the old choice would no longer be read
// and the switch would count as on.
constexpr const char* kMusicKey = "music_on";
constexpr const char* kSoundKey = "sound_on";

// A switch is on while its key is absent.
bool storedOn(const char* key) { return engine::UserDefault::getInstance()->getBoolForKey(key, true); }

// Flips the stored switch and writes the store to its file; returns the new state.
bool flipStored(const char* key) {
    engine::UserDefault* store = engine::UserDefault::getInstance();
    // On a first use the key is absent and reads as true, so the first flip stores false.
    const bool on = !storedOn(key);
    store->setBoolForKey(key, on);
    store->flush();
    return on;
}

}  // namespace

void SettingPopup::onLoaded() {
    // Loading only brings the buttons in line with the store; the volumes are set in the toggles.
    const bool musicIsOn = storedOn(kMusicKey);
    const bool soundIsOn = storedOn(kSoundKey);
    // Each pair gets opposite visibility, so one of its two buttons shows at a time.
    musicOnBtn->setVisible(musicIsOn);
    musicOffBtn->setVisible(!musicIsOn);
    soundOnBtn->setVisible(soundIsOn);
    soundOffBtn->setVisible(!soundIsOn);
    const kzq::Localization* texts = kzq::Localization::getInstance();
    title->setString(texts->getLocalizedString("setting.title"));
    music->setString(texts->getLocalizedString("setting.music"));
    sound->setString(texts->getLocalizedString("setting.sound"));
}

// The store, not the buttons, holds the state: each toggle reads it.
void SettingPopup::toggleMusicCallBack(engine::Ref*, engine::Control::EventType) {
    playClick();
    const bool on = flipStored(kMusicKey);
    musicOnBtn->setVisible(on);
    musicOffBtn->setVisible(!on);
    // Muted by volume: the music keeps its place.
    engine::AudioEngine::getInstance()->setBackgroundMusicVolume(on ? 1.0f : 0.0f);
}

void SettingPopup::toggleSoundCallBack(engine::Ref*, engine::Control::EventType) {
    // The click is requested before the effects volume changes, so when the player switches the
    // sound off it still starts at the old volume.
    playClick();
    const bool on = flipStored(kSoundKey);
    soundOnBtn->setVisible(on);
    soundOffBtn->setVisible(!on);
    // The volume follows the value just stored, 1 for on and 0 for off, so the store and the audio
    // engine agree after each toggle.
    engine::AudioEngine::getInstance()->setEffectsVolume(on ? 1.0f : 0.0f);
}

void SettingPopup::closeBtnCallBack(engine::Ref*, engine::Control::EventType) {
    removeFromParent();
    playClick();
}
