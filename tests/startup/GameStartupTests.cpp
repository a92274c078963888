// The game booted as the engine boots it: what its fixed start-up order leaves
// ready by the time the first scene runs, the timers it leaves running, the
// moves to the background and back, the Back key, and the channel file.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "ChannelFileWriter.h"
#include "engine/AudioEngine.h"
#include "engine/FileUtils.h"
#include "engine/UserDefault.h"
#include "engine/base/Director.h"
#include "engine/base/GLView.h"
#include "engine/base/Scheduler.h"
#include "engine/input/EventCustom.h"
#include "engine/input/EventDispatcher.h"
#include "engine/nodes/Scene.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/NodeFinder.h"
#include "kzq/BuildSettings.h"
#include "kzq/core/ClientUtils.h"
#include "kzq/core/CommonUtils.h"
#include "kzq/core/JsonStreamCoder.h"
#include "kzq/core/KZQCoreInit.h"
#include "kzq/core/KZQFileUtils.h"
#include "kzq/core/Localization.h"
#include "kzq/core/Random.h"
#include "kzq/core/Thread.h"
#include "kzq/core/WEventDispatcher.h"
#include "kzq/net/HttpMan.h"
#include "kzq/platform/KZQConfigMan.h"
#include "kzq/platform/LeaderboardHelper.h"
#include "kzq/platform/RateHelper.h"
#include "kzq/platform/UMengShareHelper.h"
#include "logic/AppId.h"
#include "logic/ConfigMan.h"
#include "logic/EventMan.h"
#include "logic/Game.h"
#include "logic/GameApp.h"
#include "logic/InitMan.h"
#include "logic/LogicMan.h"
#include "logic/QuorvaneKZQConfig.h"
#include "startup/StartupSupport.h"
#include "support/GameFixture.h"
#include "support/JavaSide.h"
#include "support/TempDir.h"
#include "view/LobbyScene.h"

namespace {

using startuptest::AssetFolder;
using startuptest::Boot;

// Stands between the parts of a recorded call as recordedCallCount compares it: the call's name,
// then its arguments. The quit dialog text below has six parts joined by five of these.
constexpr char kSeparator = '\x1f';

engine::Director* director() { return engine::Director::getInstance(); }
engine::Scheduler* scheduler() { return director()->getScheduler(); }

// T is deduced from the timer method's parameter, so one helper serves the one-argument LogicMan
// methods named in the tests. The question is put for that method together with the LogicMan
// instance.
template <class T>
bool scheduled(void (LogicMan::*method)(T)) {
    return scheduler()->isScheduled(method, LogicMan::getInstance());
}

// Plays two runs in one process. The first leaves 777700 coins in the save file and is wiped from
// memory; the second boots, so the coins checked near the end can have come only from the file.
TEST(BootTest, EverythingIsReadyWhenTheFirstSceneRuns) {
    // A player who played before.
    Game::getInstance()->setCoins(777700);
    ASSERT_TRUE(LogicMan::getInstance()->saveData());
    Game::getInstance()->resetState();
    // Opened ahead of the launch because the sign-in report is part of start-up. A journal opened
    // later would miss it, and its being empty would prove nothing.
    testsupport::TrackJournal track;

    Boot boot;
    EXPECT_EQ(engine::Application::getInstance(), boot.app.get());
    ASSERT_TRUE(boot.launch());
    EXPECT_EQ(director()->getRunningScene(), nullptr);  // it enters with the first frame
    boot.host.frame(1.0f / 60.0f);
    EXPECT_TRUE(boot.exits.empty());

    // The first scene is the lobby.
    engine::Scene* scene = director()->getRunningScene();
    ASSERT_NE(scene, nullptr);
    EXPECT_NE(engine::testing::NodeFinder::findByClass<LobbyScene>(scene), nullptr);

    // The engine's side: context, frame rate, screen.
    const engine::GLContextAttrs& attrs = boot.host.getGLContextAttrs();
    EXPECT_EQ(attrs.redBits + attrs.greenBits + attrs.blueBits + attrs.alphaBits, 32);
    EXPECT_EQ(attrs.depthBits, 24);
    EXPECT_EQ(attrs.stencilBits, 8);
    EXPECT_DOUBLE_EQ(director()->getAnimationInterval(), 1.0 / 60.0);
    EXPECT_EQ(director()->getWinSize(), engine::Size(480, 320));
    EXPECT_FLOAT_EQ(director()->getContentScaleFactor(), 2.0f);
    EXPECT_EQ(engine::FileUtils::getInstance()->getSearchResolutionsOrder(),
              (std::vector<std::string>{"resources-iphonehd/", ""}));

    // The library: file utilities with the map, game thread, hand-over, HTTP.
    EXPECT_NE(dynamic_cast<kzq::KZQFileUtils*>(engine::FileUtils::getInstance()), nullptr);
    EXPECT_TRUE(kzq::Thread::isInMainThread());
    EXPECT_TRUE(startuptest::handOverReachesTheGameThread());
    EXPECT_FALSE(kzq::HttpMan::getInstance()->init({{0, 1}}));  // already running

    // The texts, read before the quit dialog got them.
    EXPECT_EQ(kzq::Localization::getInstance()->getCurrentLanguage(), "en");
    EXPECT_EQ(kzq::Localization::getInstance()->getLocalizedString("quitdialog.confirm"), "Quit");
    // The full text is matched, not just the call's name, because the arguments prove the order.
    // Had the dialog been set up before the texts were read, it would have received something else
    // and the count would be 0.
    const std::string quitTexts = std::string("QuitDialog.init") + kSeparator + "Leave the casino?" + kSeparator +
                                  "Your coins are saved. Come back soon for your bonus!" + kSeparator + "Quit" +
                                  kSeparator + "Keep playing" + kSeparator + "true";
    EXPECT_EQ(testsupport::recordedCallCount(quitTexts), 1);

    // The channel: applied, with the services it enables and their listeners.
    const QuorvaneKZQConfig* channel = QuorvaneKZQConfig::getInstance();
    ASSERT_NE(channel, nullptr);
    EXPECT_EQ(channel->releasePlatform, 1000);
    EXPECT_EQ(channel->leaderboardRich, "kzq.quorvane.leaderboard.rich");
    EXPECT_TRUE(kzq::RateHelper::isInitialised());
    EXPECT_TRUE(kzq::RateHelper::getInstance()->hasEventListener(kzq::kEventTypeRateDidAttemptToRateApp));
    EXPECT_TRUE(kzq::LeaderboardHelper::getInstance()->isEnabled());
    EXPECT_TRUE(kzq::LeaderboardHelper::getInstance()->hasEventListener(kzq::kEventTypeLeaderboardAuthSuccess));
    // No sharing app key: nothing listens for shares.
    EXPECT_FALSE(kzq::UMengShareHelper::getInstance()->hasEventListener(kzq::kEventTypeShareSuccess));

    // The game: built-in tuning, then the save file over it, machines, volumes.
    EXPECT_EQ(ConfigMan::getInstance()->slotConfigs.size(), 11u);
    // The save is read after the built-in tuning, so the stored coins win over the tuning's
    // starting values.
    EXPECT_EQ(Game::getInstance()->coins, 777700);
    EXPECT_FALSE(Game::getInstance()->unlockedSlots.empty());
    EXPECT_FLOAT_EQ(engine::AudioEngine::getInstance()->getBackgroundMusicVolume(), 1.0f);
    EXPECT_FLOAT_EQ(engine::AudioEngine::getInstance()->getEffectsVolume(), 1.0f);
    EXPECT_TRUE(EventMan::getInstance()->hasEventListener(kEventTypeMsgError));
    // No analytics service in this channel: the sign-in reaches none.
    EXPECT_TRUE(track.named("signIn").empty());
}

// Adds one service key to the channel JSON and expects exactly one sign-in, where the plain
// channel above gave none. The file has to be in place before the launch, which is when it is
// read.
TEST(BootTest, AnalyticsSignInFollowsTheChannelsServices) {
    AssetFolder assets;
    // The second argument is raw JSON, so a string value needs its own quotes; the rating test
    // below passes an object the same way.
    assets.writeChannel(startuptest::channelJsonWith("flurryAppKey", "\"flurry-key\""));
    testsupport::TrackJournal track;
    Boot boot;
    ASSERT_TRUE(boot.launch());
    ASSERT_EQ(track.named("signIn").size(), 1u);
    EXPECT_EQ(track.named("signIn")[0].at("accountType"), "2");
    EXPECT_EQ(track.named("signIn")[0].at("accountIdentity"), kzq::ClientUtils::getUDID());
}

// Time here is the director's, which moves by the frame lengths fed in, so 35 seconds of play pass
// as fast as the frames can be worked off.
TEST(BootTest, TimersSaveEveryTenSecondsAndWaitForTheFirstScene) {
    Boot boot;
    ASSERT_TRUE(boot.launch());
    EXPECT_TRUE(scheduled(&LogicMan::periodSaveData));
    EXPECT_TRUE(scheduled(&LogicMan::periodGetServerList));
    // Started before any scene runs: it looks again after half a second.
    EXPECT_TRUE(scheduled(&LogicMan::delayCheckSomething));
    boot.advance(0.25);
    EXPECT_TRUE(scheduled(&LogicMan::delayCheckSomething));
    // 0.25 + 0.3 = 0.55 s, past the half second. The check has run with a scene in place and did
    // not schedule itself again.
    boot.advance(0.3);
    EXPECT_FALSE(scheduled(&LogicMan::delayCheckSomething));

    // The save file is written every 10 s, before the server has ever answered
    // (by the background writer, waited for after each frame).
    std::vector<double> saves;
    // The identity is the file's inode number, 0 when there is no file. A save shows up as a new
    // inode, so a change between two frames marks the moment of a write.
    ino_t seen = startuptest::saveFileIdentity();
    // Ending at 35 s leaves room for the saves at 10, 20 and 30 s and stops well short of the one
    // due at 40.
    while (director()->getElapsedTime() < 35.0) {
        boot.host.frame(1.0f / 60.0f);
        // Without this wait a save could reach the disk some frames after its timer fired, and the
        // time noted for it would be too late.
        LogicMan::getInstance()->waitForSaves();
        const ino_t now = startuptest::saveFileIdentity();
        if (now != seen) saves.push_back(director()->getElapsedTime());
        seen = now;
    }
    ASSERT_EQ(saves.size(), 3u);
    // A timer can fire only when a frame runs, so a save may lag its due time by up to one frame,
    // 1/60 s or about 0.0167; 0.02 allows for just that.
    for (size_t i = 0; i < saves.size(); ++i) EXPECT_NEAR(saves[i], 10.0 * static_cast<double>(i + 1), 0.02) << i;
    EXPECT_TRUE(scheduled(&LogicMan::periodGetServerList));
}

TEST(BootTest, BackgroundSavesAndSchedulesTheRemindersForegroundResumes) {
    Boot boot;
    ASSERT_TRUE(boot.launch());
    boot.advance(1.0);
    engine::AudioEngine::getInstance()->playBackgroundMusic("audio/lobby.mp3", true);
    Game::getInstance()->setCoins(123400);

    // Each of the twelve reminders draws its message from the shared source.
    kzq::Random::seed(42);
    // The results are thrown away; what matters is that the source moves on by twelve draws. The
    // next draw, the thirteenth, is then the number to expect once the reminders have taken
    // theirs.
    for (int i = 0; i < 12; ++i) kzq::Random::i32RandomUniform(1);
    const uint32_t afterReminders = kzq::Random::i32RandomUniform(1000000);
    kzq::Random::seed(42);

    const ino_t before = startuptest::saveFileIdentity();
    boot.host.enterBackground();
    // There is no waitForSaves here, unlike after the timed saves: the file must be on disk by the
    // time enterBackground returns.
    EXPECT_NE(startuptest::saveFileIdentity(), before);
    // Matches if the reminders drew twelve times. After eleven or thirteen draws the source would
    // stand elsewhere and almost surely give another number.
    EXPECT_EQ(kzq::Random::i32RandomUniform(1000000), afterReminders);
    EXPECT_FALSE(director()->isAnimating());
    EXPECT_FALSE(engine::AudioEngine::getInstance()->isBackgroundMusicPlaying());
    // Wipes memory so that the 123400 read back below must come from the file.
    Game::getInstance()->resetState();
    ASSERT_TRUE(kzq::CommonUtils::loadObjectFromFile(LogicMan::getInstance()->getDataPath(), *Game::getInstance(),
                                                     kzq::settings::kSaveFileKey, kzq::settings::kSaveFileOffset,
                                                     kzq::settings::kSaveFileMask, false));
    EXPECT_EQ(Game::getInstance()->coins, 123400);

    int cameBack = 0;
    director()->getEventDispatcher()->addCustomEventListener(engine::EventCustom::kComeToForeground,
                                                             [&cameBack](engine::EventCustom*) { ++cameBack; });
    boot.host.enterForeground();
    EXPECT_TRUE(director()->isAnimating());
    EXPECT_TRUE(engine::AudioEngine::getInstance()->isBackgroundMusicPlaying());
    EXPECT_EQ(cameBack, 1);
    // Frames run again, and so do the timers.
    const ino_t resumed = startuptest::saveFileIdentity();
    // Ten seconds is a full save interval, so one save falls due in it wherever the timer stood
    // when the game was paused.
    boot.advance(10.0);
    LogicMan::getInstance()->waitForSaves();
    EXPECT_NE(startuptest::saveFileIdentity(), resumed);
}

TEST(BootTest, TheBackKeyAsksForTheQuitDialogOnRelease) {
    Boot boot;
    ASSERT_TRUE(boot.launch());
    boot.advance(0.1);
    engine::EventDispatcher* input = director()->getEventDispatcher();
    // The press must do nothing. If both halves of a key stroke asked, one tap would request the
    // dialog twice.
    input->dispatchKeyboard(engine::KeyCode::Back, /*pressed=*/true);
    EXPECT_EQ(testsupport::recordedCallCount("QuitDialog.show"), 0);
    input->dispatchKeyboard(engine::KeyCode::Back, /*pressed=*/false);
    EXPECT_EQ(testsupport::recordedCallCount("QuitDialog.show"), 1);
    // Two releases follow, but the count goes from 1 to 2: the key with code 4 is ignored, and
    // Back asks again after an earlier request.
    input->dispatchKeyboard(static_cast<engine::KeyCode>(4), /*pressed=*/false);
    input->dispatchKeyboard(engine::KeyCode::Back, /*pressed=*/false);
    EXPECT_EQ(testsupport::recordedCallCount("QuitDialog.show"), 2);
}

TEST(BootTest, AChannelWithoutRatingOrLeaderboardRegistersNoListenerForThem) {
    AssetFolder assets;
    std::string json = startuptest::channelJsonWith("rateConfig", R"({"enableRate": false})");
    assets.writeChannel(json);
    Boot boot;
    ASSERT_TRUE(boot.launch());
    EXPECT_FALSE(kzq::RateHelper::isInitialised());
    for (const char* type : {kzq::kEventTypeRateConnectMarketFailed, kzq::kEventTypeRateDidAttemptToRateApp,
                             kzq::kEventTypeRateDidDeclineToRateApp, kzq::kEventTypeRateDidRequestReminderToRateApp}) {
        EXPECT_FALSE(kzq::RateHelper::getInstance()->hasEventListener(type)) << type;
    }
    // The rating answers reach nobody: no analytics report of them.
    testsupport::TrackJournal track;
    // The journal was opened after the launch, so an entry in it could stem only from this call.
    kzq::RateHelper::getInstance()->onAttemptToRateApp();
    EXPECT_TRUE(track.events.empty());
}

// The stored settings "music_on" and "sound_on" (true when absent) choose the volumes.
struct VolumeCase {
    // Also becomes the end of the generated test's name, so it must not contain spaces or
    // punctuation.
    const char* name;
    int music;  // -1 absent, else the stored bool
    int sound;
    float musicVolume;
    float effectsVolume;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// VolumeCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const VolumeCase& c, std::ostream* out) { *out << c.name; }

class BootVolumeTest : public ::testing::TestWithParam<VolumeCase> {};

TEST_P(BootVolumeTest, StoredSettingsChooseTheVolumes) {
    const VolumeCase& c = GetParam();
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    // -1 writes nothing, which leaves the key absent rather than false. The settings are stored
    // before the boot because start-up turns them into volumes.
    if (c.music >= 0) settings->setBoolForKey("music_on", c.music != 0);
    if (c.sound >= 0) settings->setBoolForKey("sound_on", c.sound != 0);
    Boot boot;
    ASSERT_TRUE(boot.launch());
    EXPECT_FLOAT_EQ(engine::AudioEngine::getInstance()->getBackgroundMusicVolume(), c.musicVolume);
    EXPECT_FLOAT_EQ(engine::AudioEngine::getInstance()->getEffectsVolume(), c.effectsVolume);
}

// MusicOffSoundAbsent shows that the two settings are independent: a stored false gives music 0,
// while the missing sound key reads as true and gives effects 1.
INSTANTIATE_TEST_SUITE_P(Settings, BootVolumeTest,
                         ::testing::Values(VolumeCase{"MusicOffSoundAbsent", 0, -1, 0.0f, 1.0f},
                                           VolumeCase{"BothAbsent", -1, -1, 1.0f, 1.0f},
                                           VolumeCase{"MusicOnSoundOff", 1, 0, 1.0f, 0.0f},
                                           VolumeCase{"BothOff", 0, 0, 0.0f, 0.0f}),
                         [](const ::testing::TestParamInfo<VolumeCase>& param) { return param.param.name; });

TEST(BootTest, AChannelFileThatFailsEndsTheProcessWithStatusOneBeforeAnyScene) {
    AssetFolder assets;  // no channel.cfg
    engine::testing::LogCapture log;
    Boot boot;
    // launch still answers true: the failure is reported through the exit status, which Boot
    // records while the test process carries on.
    EXPECT_TRUE(boot.launch());
    EXPECT_EQ(boot.exits, (std::vector<int>{1}));
    boot.advance(1.0);
    EXPECT_EQ(director()->getRunningScene(), nullptr);
    EXPECT_FALSE(scheduled(&LogicMan::periodSaveData));
    EXPECT_FALSE(scheduled(&LogicMan::periodGetServerList));
    EXPECT_EQ(kzq::KZQConfigMan::_kzqConfig, nullptr);
    EXPECT_TRUE(log.contains("error:InitMan::initChannel, no channel configuration"));
    // Nothing of the player was loaded or written.
    EXPECT_EQ(startuptest::saveFileIdentity(), 0u);
}

// The channel file read after the library's start-up, as initGame reads it.
TEST(ChannelFileTest, AGoodFileIsAppliedAndEveryBadOneRefusedWithoutChangingIt) {
    AssetFolder assets;
    // Runs the library's start-up without Boot, so that initChannel can be called repeatedly and
    // its answer read directly.
    kzq::KZQCoreInit();
    InitMan* init = InitMan::getInstance();

    std::string good;
    std::string error;
    ASSERT_TRUE(ChannelFileWriter::encode(startuptest::gameChannelJson(), good, error)) << error;
    std::string damaged = good;
    // Flips one bit of the middle byte. XOR with a non-zero value cannot leave the byte as it was,
    // so the file is sure to differ while keeping its length.
    damaged[damaged.size() / 2] = static_cast<char>(damaged[damaged.size() / 2] ^ 0x40);
    std::string otherKey = startuptest::gameChannelJson();
    // encodeData works in place: the JSON goes in and the stored form comes out in the same
    // string. Offset, mask and compression are right here, so the key alone is wrong.
    ASSERT_TRUE(kzq::CommonUtils::encodeData(otherKey, "another key", kzq::settings::kChannelFileOffset,
                                             kzq::settings::kChannelFileMask, true));
    std::string uncompressed = startuptest::gameChannelJson();
    // Key, offset and mask are right; the last argument leaves out the compression that a channel
    // file needs.
    ASSERT_TRUE(kzq::CommonUtils::encodeData(uncompressed, kzq::settings::kChannelFileKey,
                                             kzq::settings::kChannelFileOffset, kzq::settings::kChannelFileMask,
                                             false));
    // Wraps a text just as a good file is wrapped, so a case fails on its content and not on
    // opening. The text comes by value because it is encoded in place. ASSERT cannot stand in a
    // lambda that returns a value, hence EXPECT.
    const auto sealed = [](std::string text) {
        EXPECT_TRUE(kzq::CommonUtils::encodeData(text, kzq::settings::kChannelFileKey,
                                                 kzq::settings::kChannelFileOffset, kzq::settings::kChannelFileMask,
                                                 true));
        return text;
    };
    struct Case {
        const char* what;
        bool present;
        std::string bytes;
        const char* logged;
    };
    // The cases go inward: file there, file opens, text parses, values fit the record, channel
    // belongs to the target. Release platform 7 gets through the first four and fails the last,
    // because target 2, Android, takes 1000 to 1030.
    const Case cases[] = {
        {"missing", false, "", "error:InitMan::initChannel, no channel configuration"},
        {"empty", true, "", "error:InitMan::initChannel, no channel configuration"},
        {"damaged", true, damaged, "error:InitMan::initChannel, channel configuration does not open"},
        {"other key", true, otherKey, "error:InitMan::initChannel, channel configuration does not open"},
        {"not compressed", true, uncompressed, "error:InitMan::initChannel, channel configuration does not open"},
        {"not JSON", true, sealed("{\"appId\": "), "error:InitMan::initChannel, channel configuration is not JSON"},
        {"wrong kind", true, sealed(R"({"releasePlatform": "1000"})"), "error:InitMan::initChannel exception"},
        {"not an object", true, sealed("[1000]"), "error:InitMan::initChannel exception"},
        {"iOS channel", true, sealed(R"({"releasePlatform": 7})"),
         "error:KZQConfigMan::initKZQConfig, release platform 7 is not valid for target 2"},
    };
    for (const Case& c : cases) {
        if (c.present) {
            assets.writeChannelBytes(c.bytes);
        } else {
            assets.removeChannel();
        }
        // A new capture for each case, so a message left by an earlier one cannot satisfy the
        // check.
        engine::testing::LogCapture log;
        EXPECT_FALSE(init->initChannel()) << c.what;
        EXPECT_TRUE(log.contains(c.logged)) << c.what;
        EXPECT_EQ(kzq::KZQConfigMan::_kzqConfig, nullptr) << c.what;
    }

    assets.writeChannelBytes(good);
    ASSERT_TRUE(init->initChannel());
    const QuorvaneKZQConfig* channel = QuorvaneKZQConfig::getInstance();
    ASSERT_NE(channel, nullptr);
    EXPECT_EQ(channel->productIdPrefix, "kzq.quorvane");
    EXPECT_EQ(channel->supportPurchasePlatforms, (std::set<int>{2}));
    // A later refusal keeps the applied record.
    assets.writeChannelBytes(damaged);
    EXPECT_FALSE(init->initChannel());
    // Compares addresses: the very object applied earlier is still in place, not an equal one
    // built again.
    EXPECT_EQ(QuorvaneKZQConfig::getInstance(), channel);
}

// Compares byte for byte, so a change to the game's channel JSON or to the key fails here until
// channel.cfg is written anew. It relies on the encoder giving equal output for equal input.
TEST(ChannelFileTest, TheShippedFileIsTheGamesChannelJsonUnderTheBuildsKey) {
    std::string expected;
    std::string error;
    ASSERT_TRUE(ChannelFileWriter::encode(startuptest::gameChannelJson(), expected, error)) << error;
    EXPECT_EQ(testsupport::slurp(std::string(QUORVANE_RESOURCES_DIR) + "/channel.cfg"), expected);
}

TEST(ChannelFileTest, TheWriterRefusesWhatTheGameWouldRefuse) {
    struct Case {
        const char* json;
        const char* error;
    };
    // A missing releasePlatform reads as 0, which is why the last case complains about 0 although
    // its JSON does not mention it.
    const Case cases[] = {
        {"{\"appId\": 1", "not a channel configuration"},
        {R"({"releasePlatform": 1000, "enableLeaderboard": "yes"})", "not a channel configuration"},
        {R"({"releasePlatform": 1})", "releasePlatform 1 is not a channel of this platform"},
        {R"({"appId": 2})", "releasePlatform 0 is not a channel of this platform"},
    };
    for (const Case& c : cases) {
        // A marker in the output string shows that a refusal leaves the caller's data alone.
        std::string stored = "untouched";
        std::string error;
        EXPECT_FALSE(ChannelFileWriter::encode(c.json, stored, error)) << c.json;
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        EXPECT_EQ(stored, "untouched");
    }
    // The command writes an unchanged file only once.
    testsupport::TempDir dir;
    testsupport::putFile(dir.file("in.json"), R"({"releasePlatform": 1001, "feedbackEmail": "a@b.example"})");
    std::string error;
    ASSERT_TRUE(ChannelFileWriter::writeFile(dir.file("in.json"), dir.file("out.cfg"), error)) << error;
    struct stat first {};
    ASSERT_EQ(::stat(dir.file("out.cfg").c_str(), &first), 0);
    ASSERT_TRUE(ChannelFileWriter::writeFile(dir.file("in.json"), dir.file("out.cfg"), error)) << error;
    struct stat second {};
    ASSERT_EQ(::stat(dir.file("out.cfg").c_str(), &second), 0);
    // With equal content the second call succeeds but leaves the file in place, so the inode is
    // unchanged.
    EXPECT_EQ(first.st_ino, second.st_ino);
    EXPECT_FALSE(ChannelFileWriter::writeFile(dir.file("absent.json"), dir.file("out.cfg"), error));
    EXPECT_NE(error.find("cannot read"), std::string::npos);
}

TEST(ChannelRecordTest, TheGamesFieldsFollowTheLibrarysKeys) {
    QuorvaneKZQConfig config;
    config.releasePlatform = 1000;
    config.rateConfig.usesUntilPrompt = 4;
    config.leaderboardRich = "rich";
    config.leaderboardLevel = "level";
    config.feedbackEmail = "mail@example.com";
    config.productIdPrefix = "";
    std::string text;
    kzq::JsonStreamCoder::getDefaultInstance()->encode(config, text);
    QuorvaneKZQConfig back;
    ASSERT_TRUE(kzq::JsonStreamCoder::getDefaultInstance()->decode(text, back));
    EXPECT_EQ(back.releasePlatform, 1000);
    EXPECT_EQ(back.rateConfig.usesUntilPrompt, 4);
    EXPECT_EQ(back.leaderboardRich, "rich");
    EXPECT_EQ(back.leaderboardLevel, "level");
    EXPECT_EQ(back.feedbackEmail, "mail@example.com");
    EXPECT_EQ(back.productIdPrefix, "");
    for (const char* key : {"\"leaderboardRich\"", "\"leaderboardLevel\"", "\"feedbackEmail\"", "\"rateConfig\""}) {
        EXPECT_NE(text.find(key), std::string::npos) << key;
    }
    // Before a channel is applied there is no game record.
    EXPECT_EQ(QuorvaneKZQConfig::getInstance(), nullptr);
}

TEST(ChannelRecordTest, AppNames) {
    struct Case {
        int id;
        const char* name;
    };
    for (const Case& c : {Case{0, "Quorvane"}, Case{1, "Velmoric"}, Case{2, "Tarnquil"}, Case{3, "Ostrevar"},
                          Case{4, ""}, Case{-1, ""}}) {
        // Ids 0 to 3 have names; those on either side, 4 and -1, give an empty string instead of
        // an error.
        EXPECT_EQ(AppId::getAppName(c.id), c.name) << c.id;
    }
}

}  // namespace
