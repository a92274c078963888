// The settings popup: the music and sound switches kept in the user defaults,
// written to their file at each press and read back at the next start.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LobbyFixture.h"
#include "engine/AudioEngine.h"
#include "engine/UserDefault.h"
#include "engine/nodes/Label.h"
#include "engine/ui/ControlButton.h"
#include "view/SettingPopup.h"

namespace {

class SettingPopupTest : public lobbytest::LobbyTest {
protected:
    SettingPopup* openSettings() {
        SettingPopup* popup = open<SettingPopupLoader>(SettingPopup::kSceneFile);
        advance(0.4);
        return popup;
    }
    // The store as the next start of the game reads it from its file.
    static engine::UserDefault* nextStart() {
        engine::UserDefault::destroyInstance();
        return engine::UserDefault::getInstance();
    }
};

TEST_F(SettingPopupTest, EachPressFlipsTheStoredSwitchAndItsButtons) {
    engine::AudioEngine* audio = engine::AudioEngine::getInstance();
    audio->playBackgroundMusic("audio/lobby_bg.mp3", true);
    SettingPopup* popup = openSettings();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->title->getString(), "SETTINGS");
    EXPECT_EQ(popup->music->getString(), "Music");
    // A fresh install: both on.
    EXPECT_TRUE(popup->musicOnBtn->isVisible());
    EXPECT_FALSE(popup->musicOffBtn->isVisible());
    EXPECT_TRUE(popup->soundOnBtn->isVisible());
    EXPECT_FALSE(popup->soundOffBtn->isVisible());
    struct Case {
        const char* press;
        bool music;
        bool sound;
    };
    const Case cases[] = {
        {"music", false, true}, {"sound", false, false}, {"music", true, false}, {"sound", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.press);
        const bool music = std::string(c.press) == "music";
        const bool wasOn = music ? popup->musicOnBtn->isVisible() : popup->soundOnBtn->isVisible();
        audio->clearCalls();
        tapNode(music ? (wasOn ? popup->musicOnBtn : popup->musicOffBtn)
                      : (wasOn ? popup->soundOnBtn : popup->soundOffBtn));
        EXPECT_EQ(popup->musicOnBtn->isVisible(), c.music);
        EXPECT_EQ(popup->musicOffBtn->isVisible(), !c.music);
        EXPECT_EQ(popup->soundOnBtn->isVisible(), c.sound);
        EXPECT_EQ(popup->soundOffBtn->isVisible(), !c.sound);
        // Muted by volume: the music keeps playing.
        EXPECT_FLOAT_EQ(audio->getBackgroundMusicVolume(), c.music ? 1.0f : 0.0f);
        EXPECT_FLOAT_EQ(audio->getEffectsVolume(), c.sound ? 1.0f : 0.0f);
        EXPECT_TRUE(audio->isBackgroundMusicPlaying());
        // The click sounds before the volume changes.
        ASSERT_EQ(audio->getCalls().size(), 2u);
        EXPECT_EQ(audio->getCalls().front().op, engine::AudioCall::Op::PLAY_EFFECT);
        EXPECT_EQ(audio->getCalls().back().op,
                  music ? engine::AudioCall::Op::MUSIC_VOLUME : engine::AudioCall::Op::EFFECTS_VOLUME);
        // Written to the file at once.
        engine::UserDefault* stored = nextStart();
        EXPECT_EQ(stored->getBoolForKey("music_on", true), c.music);
        EXPECT_EQ(stored->getBoolForKey("sound_on", true), c.sound);
    }
}

TEST_F(SettingPopupTest, TheNextStartShowsWhatWasStored) {
    SettingPopup* popup = openSettings();
    ASSERT_NE(popup, nullptr);
    tapNode(popup->musicOnBtn);
    tapNode(popup->closeBtn);
    EXPECT_EQ(scene()->getChildrenCount(), 0u);
    step();
    nextStart();
    popup = openSettings();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->musicOnBtn->isVisible());
    EXPECT_TRUE(popup->musicOffBtn->isVisible());
    EXPECT_TRUE(popup->soundOnBtn->isVisible());
}

TEST_F(SettingPopupTest, TheTogglesReadTheStoreNotTheButtons) {
    SettingPopup* popup = openSettings();
    ASSERT_NE(popup, nullptr);
    // Someone else switched the sound off meanwhile: the press switches it on.
    engine::UserDefault::getInstance()->setBoolForKey("sound_on", false);
    tapNode(popup->soundOnBtn);
    EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey("sound_on", false));
    EXPECT_TRUE(popup->soundOnBtn->isVisible());
}

}  // namespace
