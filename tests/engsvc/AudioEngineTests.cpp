/*
 * Checks the audio engine through its state queries and through the log of calls it keeps, without
 * listening to any sound. The fixture ends the shared engine before and after each test, so each
 * one starts with an empty log, full volumes and effect ids counting from 1. Commands add to the
 * log while queries do not, so the tests can mix both freely and still compare the whole log at
 * the end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/AudioEngine.h"

namespace {

using engine::AudioCall;
using engine::AudioEngine;

// The engine is a process-wide singleton, so anything a test leaves behind would leak into the
// next. Ending it on both sides also protects tests outside this fixture.
class AudioEngineTest : public ::testing::Test {
protected:
    void SetUp() override { AudioEngine::end(); }
    void TearDown() override { AudioEngine::end(); }
    AudioEngine* audio() { return AudioEngine::getInstance(); }

    // Turns the log into text, so that one comparison checks order, arguments and the absence of
    // extra calls.
    std::vector<std::string> log() {
        std::vector<std::string> lines;
        for (const AudioCall& call : audio()->getCalls()) lines.push_back(call.describe());
        return lines;
    }
};

TEST_F(AudioEngineTest, BackgroundMusicLifecycle) {
    audio()->playBackgroundMusic("audio/lobby_bg.mp3", true);
    EXPECT_TRUE(audio()->isBackgroundMusicPlaying());
    EXPECT_TRUE(audio()->isBackgroundMusicLooping());
    EXPECT_EQ(audio()->getBackgroundMusicPath(), "audio/lobby_bg.mp3");

    // Pausing keeps the path, so resuming needs no argument. Stopping clears the path, which is
    // how the two differ for a caller.
    audio()->pauseBackgroundMusic();
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
    EXPECT_EQ(audio()->getBackgroundMusicPath(), "audio/lobby_bg.mp3");
    audio()->resumeBackgroundMusic();
    EXPECT_TRUE(audio()->isBackgroundMusicPlaying());

    // Muting by volume keeps the music's place.
    audio()->setBackgroundMusicVolume(0.0f);
    EXPECT_TRUE(audio()->isBackgroundMusicPlaying());

    // Stopping without releasing keeps the data loaded; a new play replaces the music.
    audio()->stopBackgroundMusic();
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
    EXPECT_EQ(audio()->getBackgroundMusicPath(), "");
    EXPECT_TRUE(audio()->isMusicPreloaded("audio/lobby_bg.mp3"));
    // With nothing to resume the call has no effect on playback but is still logged, as a line
    // without a path.
    audio()->resumeBackgroundMusic();
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying()) << "nothing to resume after a stop";

    // The second play replaces the first with no stop in between, and the log shows no implied
    // stop either. Its loop argument is left out and defaults to false.
    audio()->playBackgroundMusic("audio/spin_bg.mp3", true);
    audio()->playBackgroundMusic("audio/other.mp3");
    EXPECT_FALSE(audio()->isBackgroundMusicLooping());
    // Releasing unloads only the music that was current. The track it had replaced stays loaded,
    // because nobody released that one.
    audio()->stopBackgroundMusic(true);
    EXPECT_FALSE(audio()->isMusicPreloaded("audio/other.mp3"));
    EXPECT_TRUE(audio()->isMusicPreloaded("audio/spin_bg.mp3"));

    EXPECT_EQ(log(), (std::vector<std::string>{
                         "playBackgroundMusic audio/lobby_bg.mp3 loop=1",
                         "pauseBackgroundMusic audio/lobby_bg.mp3",
                         "resumeBackgroundMusic audio/lobby_bg.mp3",
                         "setBackgroundMusicVolume volume=0",
                         "stopBackgroundMusic audio/lobby_bg.mp3 release=0",
                         "resumeBackgroundMusic",
                         "playBackgroundMusic audio/spin_bg.mp3 loop=1",
                         "playBackgroundMusic audio/other.mp3 loop=0",
                         "stopBackgroundMusic audio/other.mp3 release=1",
                     }));
}

TEST_F(AudioEngineTest, EffectsGetTheirOwnIdsAndStopTogether) {
    const unsigned int click = audio()->playEffect("audio/btn_click.mp3");
    const unsigned int drum = audio()->playEffect("audio/drum_mode.mp3", true, 1.5f, -0.25f, 0.5f);
    EXPECT_NE(click, 0u);
    EXPECT_NE(click, drum);
    EXPECT_EQ(audio()->getActiveEffects(), (std::vector<unsigned int>{click, drum}));

    // Pausing one effect must not touch the other, and resuming all must also wake one that was
    // paused singly. A paused effect still counts as active; only stopping takes it off the list.
    audio()->pauseEffect(drum);
    EXPECT_FALSE(audio()->isEffectPlaying(drum));
    EXPECT_TRUE(audio()->isEffectPlaying(click));
    audio()->resumeAllEffects();
    EXPECT_TRUE(audio()->isEffectPlaying(drum));
    audio()->stopEffect(click);
    EXPECT_EQ(audio()->getActiveEffects(), std::vector<unsigned int>{drum});
    audio()->stopEffect(12345);  // unknown ids are ignored
    audio()->stopAllEffects();
    EXPECT_TRUE(audio()->getActiveEffects().empty());

    // The ids are inserted at run time, so the test does not depend on how they are numbered. The
    // first line also fixes the defaults: no loop, pitch 1, pan 0 and gain 1. The unknown id is
    // logged without a path, since no sound belongs to it.
    const std::vector<std::string> expected = {
        "playEffect audio/btn_click.mp3 loop=0 pitch=1 pan=0 gain=1 id=" + std::to_string(click),
        "playEffect audio/drum_mode.mp3 loop=1 pitch=1.5 pan=-0.25 gain=0.5 id=" + std::to_string(drum),
        "pauseEffect audio/drum_mode.mp3 id=" + std::to_string(drum),
        "resumeAllEffects",
        "stopEffect audio/btn_click.mp3 id=" + std::to_string(click),
        "stopEffect id=12345",
        "stopAllEffects",
    };
    EXPECT_EQ(log(), expected);
    EXPECT_EQ(audio()->countCalls(AudioCall::Op::PLAY_EFFECT), 2u);
    EXPECT_EQ(audio()->pathsOf(AudioCall::Op::PLAY_EFFECT),
              (std::vector<std::string>{"audio/btn_click.mp3", "audio/drum_mode.mp3"}));
    // Index 1 is the second play. The values 1.5, -0.25 and 0.5 are exact in binary, so plain
    // equality is enough for these floats.
    const AudioCall& drumCall = audio()->getCalls()[1];
    EXPECT_EQ(drumCall.pitch, 1.5f);
    EXPECT_EQ(drumCall.pan, -0.25f);
    EXPECT_EQ(drumCall.gain, 0.5f);
    EXPECT_TRUE(drumCall.loop);
}

TEST_F(AudioEngineTest, VolumesAreClampedToTheUnitRange) {
    struct Case {
        float set;
        float expected;
    };
    // NaN needs its own case because each ordered comparison with it is false, so a simple range
    // check could let it through. It must end up as 0.
    const Case cases[] = {{0.5f, 0.5f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {2.0f, 1.0f}, {-0.1f, 0.0f}, {NAN, 0.0f}};
    EXPECT_EQ(audio()->getBackgroundMusicVolume(), 1.0f);
    EXPECT_EQ(audio()->getEffectsVolume(), 1.0f);
    for (const Case& c : cases) {
        audio()->setBackgroundMusicVolume(c.set);
        audio()->setEffectsVolume(c.set);
        EXPECT_EQ(audio()->getBackgroundMusicVolume(), c.expected) << c.set;
        EXPECT_EQ(audio()->getEffectsVolume(), c.expected) << c.set;
        // The last logged call is the one that set the effects volume. It must hold the clamped
        // value, so 2.0 is logged as 1.0.
        EXPECT_EQ(audio()->getCalls().back().volume, c.expected) << c.set;
    }
}

TEST_F(AudioEngineTest, PreloadUnloadAndTheLimitOfPlayingEffects) {
    audio()->preloadEffect("audio/beep.mp3");
    EXPECT_TRUE(audio()->isEffectPreloaded("audio/beep.mp3"));
    // Both sounds loop, so neither can end by itself and be mistaken for one silenced by the
    // unload.
    const unsigned int beep = audio()->playEffect("audio/beep.mp3", true);
    const unsigned int ring = audio()->playEffect("audio/ring.mp3", true);
    audio()->unloadEffect("audio/beep.mp3");
    EXPECT_FALSE(audio()->isEffectPreloaded("audio/beep.mp3"));
    EXPECT_EQ(audio()->getEffectPath(beep), "") << "unloading silences the sound";
    EXPECT_EQ(audio()->getEffectPath(ring), "audio/ring.mp3");

    audio()->stopAllEffects();
    std::vector<unsigned int> ids;
    // Plays eight more effects than the limit allows. The first eight, ids[0] to ids[7], are
    // dropped, so ids[8] becomes the oldest active one and the newest is still last.
    for (size_t i = 0; i < AudioEngine::kMaxActiveEffects + 8; ++i) ids.push_back(audio()->playEffect("audio/x.mp3"));
    const std::vector<unsigned int> active = audio()->getActiveEffects();
    ASSERT_EQ(active.size(), AudioEngine::kMaxActiveEffects);
    EXPECT_EQ(active.front(), ids[8]) << "the oldest effects make room";
    EXPECT_EQ(active.back(), ids.back());
}

TEST_F(AudioEngineTest, CallLogStaysBoundedAndCanBeCleared) {
    for (size_t i = 0; i < AudioEngine::kMaxLoggedCalls + 10; ++i) audio()->playEffect("audio/x.mp3");
    // The bound is an upper limit, not an exact size, so the log may drop several old calls at
    // once. The newest call must survive; its id equals the number of plays because ids start at 1
    // in a fresh engine.
    EXPECT_LE(audio()->getCalls().size(), AudioEngine::kMaxLoggedCalls);
    EXPECT_EQ(audio()->getCalls().back().id, AudioEngine::kMaxLoggedCalls + 10);
    // Clearing the log must not stop sounds. The loop played enough effects to fill the active
    // list, so its size is still at the limit.
    audio()->clearCalls();
    EXPECT_TRUE(audio()->getCalls().empty());
    EXPECT_EQ(audio()->getActiveEffects().size(), AudioEngine::kMaxActiveEffects) << "state is kept";
}

}  // namespace
