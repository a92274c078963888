// The runner's play through the screens, in process on an offline player: a
// seeded play settles the same grids and balances as the same seed through the
// measurement on the game core alone; a screen that never ends (a popup without
// a working button, a result queue that never plays) ends the play as a stall
// that names the frame and the scene; and the pictures come with their index page.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "ScreenPlayer.h"
#include "ScreenShots.h"
#include "SpinRunner.h"
#include "engine/Image.h"
#include "engine/base/Color4B.h"
#include "engine/base/Director.h"
#include "engine/nodes/Scene.h"
#include "kzq/core/CommonUtils.h"
#include "kzq/core/Random.h"
#include "kzq/ui/ModalLayer.h"
#include "logic/EventMan.h"
#include "logic/Game.h"
#include "logic/LogicMan.h"
#include "runner/Printed.h"
#include "support/GameFixture.h"
#include "support/TempDir.h"
#include "support/ViewFixture.h"
#include "view/LobbyScene.h"
#include "view/SlotScene.h"

namespace {

using Settled = SpinRunner::SettledSpin;

using runnertest::Printed;

class ScreenPlayTest : public testsupport::ViewTest {
protected:
    // A new offline player with the new-player balance and the machines of
    // level 0, the random source seeded, and the lobby coming in.
    void newPlayerInLobby(uint64_t seed) {
        testsupport::resetGameCore();
        Game::getInstance()->coins = Game::kNewPlayerCoins;
        LogicMan::getInstance()->calculateUnlockedSlots();
        kzq::Random::seed(seed);
        LogicMan::getInstance()->returnLobby();
    }

    static ScreenPlayer::Options optionsFor(int machine, int64_t spins) {
        ScreenPlayer::Options options;
        options.machine = machine;
        options.spins = spins;
        options.transcript = false;
        return options;
    }

    // The slot scene on the screen, or null.
    SlotScene* slotScene() const {
        for (engine::Node* child : scene()->getChildren()) {
            if (auto* slot = dynamic_cast<SlotScene*>(child)) return slot;
        }
        return nullptr;
    }
};

::testing::AssertionResult sameSpin(const Settled& screens, const Settled& measured) {
    if (screens.grid != measured.grid) return ::testing::AssertionFailure() << "another grid";
    if (screens.bet != measured.bet || screens.win != measured.win) {
        return ::testing::AssertionFailure() << "bet " << screens.bet << " win " << screens.win << " against bet "
                                             << measured.bet << " win " << measured.win;
    }
    if (screens.coins != measured.coins) {
        return ::testing::AssertionFailure() << "coins " << screens.coins << " against " << measured.coins;
    }
    return ::testing::AssertionSuccess();
}

// The screens draw their own looks (fillers, sounds, flights, shakes) and play
// the results over frames, free spins by their flow and the bonus games by
// touch; what the spins settle is still the game core's alone.
TEST_F(ScreenPlayTest, ASeededPlaySettlesTheSameSpinsAsTheMeasurement) {
    constexpr int64_t kSpins = 300;
    constexpr uint64_t kSeed = 20261229;
    for (const int machine : {1, 2, 3}) {
        SCOPED_TRACE("machine " + std::to_string(machine));
        newPlayerInLobby(kSeed);
        std::vector<Settled> screens;
        Printed printed;
        {
            ScreenPlayer player(printed.file(), optionsFor(machine, kSpins));
            player.setSpinObserver([&screens](const Settled& spin) { screens.push_back(spin); });
            ASSERT_TRUE(player.play()) << player.stall() << "\n" << printed.text();
            EXPECT_EQ(player.spinsSwiped(), kSpins);
        }
        ASSERT_GE(screens.size(), static_cast<size_t>(kSpins));

        engine::Director::getInstance()->replaceScene(engine::Scene::create());
        step();
        testsupport::resetGameCore();
        Game::getInstance()->coins = Game::kNewPlayerCoins;
        kzq::Random::seed(kSeed);
        ASSERT_TRUE(testsupport::enterMachine(machine));
        std::vector<Settled> measured;
        SpinRunner runner(printed.file(), SpinRunner::Stake{});
        runner.setSpinObserver([&measured](const Settled& spin) { measured.push_back(spin); });
        runner.play(static_cast<int64_t>(screens.size()), false, false);
        ASSERT_EQ(measured.size(), screens.size());
        for (size_t i = 0; i < screens.size(); ++i) {
            ASSERT_TRUE(sameSpin(screens[i], measured[i])) << "spin " << i + 1;
        }
    }
}

// Faults of a screen that does not end, each shown by a small fixture: the play
// stops at the stall limit and its report names the frame, the scene and what
// it waited for.
TEST_F(ScreenPlayTest, AScreenThatNeverEndsIsAStallNamingTheFrameAndTheScene) {
    struct Case {
        const char* fault;
        // Run as the third spin's reels stop.
        std::function<void(SlotScene*)> inject;
        const char* waitedFor;
    };
    const Case cases[] = {
        {"a popup without a button",
         [](SlotScene* slot) {
             slot->addChild(kzq::ModalLayer::create(engine::Color4B(0, 0, 0, 120), false, true),
                            SlotScene::kPopupZOrder);
         },
         "waiting for a button of the kzq::ModalLayer that can be pressed"},
        // The next spin's last result event reaches nobody: the spin stays disabled.
        {"a result event that never ends",
         [](SlotScene* slot) { EventMan::getInstance()->removeEventListener(kEventTypeShowBetResults, slot); },
         "waiting for the spin to be enabled"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        newPlayerInLobby(3);
        ScreenPlayer::Options options = optionsFor(1, 10);
        options.stallSeconds = 20.0;
        Printed printed;
        ScreenPlayer player(printed.file(), options);
        player.setSpinObserver([&](const Settled& spin) {
            if (spin.number == 3) c.inject(slotScene());
        });
        EXPECT_FALSE(player.play());
        EXPECT_LE(player.spinsPlayed(), 4);
        const std::string& stall = player.stall();
        EXPECT_NE(stall.find(c.waitedFor), std::string::npos) << stall;
        EXPECT_NE(stall.find("at frame "), std::string::npos) << stall;
        EXPECT_NE(stall.find("on the machine 1"), std::string::npos) << stall;
        // The report goes to the transcript with the state of the machine.
        EXPECT_NE(printed.text().find(stall + "\n  scene machine 1"), std::string::npos) << printed.text();
    }
}

// The double-up follows every paid spin that leaves a stake, the last one too,
// before the player goes back to the lobby; a spin without a win has none.
TEST_F(ScreenPlayTest, TheLastPaidSpinIsDoubledUpWhenItLeavesAStake) {
    struct Case {
        uint64_t seed;  // the third spin, the last, is paid with this outcome
        bool won;
    };
    const Case cases[] = {{4, true}, {3, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("seed " + std::to_string(c.seed));
        newPlayerInLobby(c.seed);
        ScreenPlayer::Options options = optionsFor(1, 3);
        options.doubleUp = true;
        Printed printed;
        Settled last;
        ScreenPlayer player(printed.file(), options);
        player.setSpinObserver([&](const Settled& spin) {
            last = spin;
            std::fprintf(printed.file(), "settled spin %lld\n", static_cast<long long>(spin.number));
        });
        ASSERT_TRUE(player.play()) << player.stall() << "\n" << printed.text();
        ASSERT_EQ(last.number, 3);
        ASSERT_GT(last.bet, 0);
        ASSERT_EQ(last.win > 0, c.won);
        const std::string text = printed.text();
        const std::string afterLast = text.substr(text.rfind("settled spin 3"));
        EXPECT_EQ(afterLast.find("scene: DoubleWinScene") != std::string::npos, c.won) << text;
        EXPECT_NE(afterLast.find("scene: lobby"), std::string::npos) << text;
    }
}

// The tile of the machine asked for is found wherever it is: scrolled into
// view, on the other lobby page through its gate, or locked and unlocked for the run.
TEST_F(ScreenPlayTest, TheMachineIsReachedOnEitherLobbyPage) {
    struct Case {
        int level;
        int machine;
    };
    const Case cases[] = {{0, 6}, {0, 8}, {60, 1}, {60, 11}};
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + ", machine " + std::to_string(c.machine));
        testsupport::resetGameCore();
        Game* game = Game::getInstance();
        game->coins = Game::kNewPlayerCoins;
        game->level = c.level;
        LogicMan* logic = LogicMan::getInstance();
        logic->calculateUnlockedSlots();
        logic->calculateLobbyId();
        logic->returnLobby();
        Printed printed;
        ScreenPlayer player(printed.file(), optionsFor(c.machine, 2));
        ASSERT_TRUE(player.play()) << player.stall() << "\n" << printed.text();
        EXPECT_NE(printed.text().find("scene: machine " + std::to_string(c.machine)), std::string::npos)
            << printed.text();
        EXPECT_EQ(player.spinsSwiped(), 2);
    }
}

TEST_F(ScreenPlayTest, APlayEndsInTheLobbyWithItsPicturesAndFrameTimes) {
    testsupport::TempDir dir;
    newPlayerInLobby(5);
    ScreenPlayer::Options options = optionsFor(1, 6);
    options.screenshotDir = dir.path() + "/shots";
    options.screenshotEvery = 3;
    Printed printed;
    ScreenPlayer player(printed.file(), options);
    ASSERT_TRUE(player.play()) << player.stall();
    EXPECT_NE(dynamic_cast<LobbyScene*>(scene()->getChildren().front()), nullptr);
    player.printSummary();
    const std::string text = printed.text();
    EXPECT_NE(text.find("scene: lobby"), std::string::npos) << text;
    EXPECT_NE(text.find("scene: machine 1"), std::string::npos) << text;
    EXPECT_NE(text.find("popup: MenuPopup"), std::string::npos) << text;
    EXPECT_NE(text.find("against the 16.7 ms frame"), std::string::npos) << text;
    EXPECT_GT(player.frameTimes().frames, 0);
    EXPECT_GE(player.frameTimes().worstMs, player.frameTimes().meanMs);

    // In order: the lobby, the machine, spins 3 and 6, the menu, the lobby again.
    std::ifstream index(options.screenshotDir + "/index.html");
    std::stringstream page;
    page << index.rdbuf();
    const std::vector<std::string> expected = {"0001-lobby.png",
                                               "0002-machine-1.png",
                                               "spin-3-on-machine-1.png",
                                               "spin-6-on-machine-1.png",
                                               "popup-menupopup-on-machine-1.png",
                                               "-lobby.png\""};
    size_t at = 0;
    for (const std::string& file : expected) {
        const size_t found = page.str().find(file, at);
        ASSERT_NE(found, std::string::npos) << file << " after " << at << " in\n" << page.str();
        at = found;
    }
    EXPECT_TRUE(kzq::CommonUtils::isFileExist(options.screenshotDir + "/0001-lobby.png"));
}

// Whether the picture shows the lobby's curtain closed: its two halves' outlines meet
// in the middle, a white line from top to bottom.
bool curtainClosedIn(const engine::Image& image) {
    const int middle = image.getWidth() / 2;
    int white = 0;
    for (int y = 0; y < image.getHeight(); ++y) {
        if (image.pixelAt(middle - 1, y) == 0xffffffff && image.pixelAt(middle, y) == 0xffffffff) ++white;
    }
    return white * 10 > image.getHeight() * 9;
}

TEST_F(ScreenPlayTest, TheLobbyIsPicturedOnceItsCurtainHasOpened) {
    testsupport::TempDir dir;
    newPlayerInLobby(5);
    ScreenPlayer::Options options = optionsFor(1, 1);
    options.screenshotDir = dir.path() + "/shots";
    Printed printed;
    ScreenPlayer player(printed.file(), options);
    ASSERT_TRUE(player.play()) << player.stall();
    // The first before the player touches it, the last after the play ends as it comes in.
    std::ifstream index(options.screenshotDir + "/index.html");
    std::stringstream page;
    page << index.rdbuf();
    std::vector<std::string> lobbies;
    const std::string suffix = "-lobby.png\"";
    for (size_t at = page.str().find(suffix); at != std::string::npos; at = page.str().find(suffix, at + 1)) {
        if (at >= 4) lobbies.push_back(page.str().substr(at - 4, 4) + "-lobby.png");
    }
    ASSERT_GE(lobbies.size(), 2u) << page.str();
    EXPECT_EQ(lobbies.front(), "0001-lobby.png");
    for (const std::string& file : {lobbies.front(), lobbies.back()}) {
        engine::Image image;
        ASSERT_TRUE(image.initWithImageFile(options.screenshotDir + "/" + file)) << file;
        EXPECT_FALSE(curtainClosedIn(image)) << file;
    }
}

TEST(ScreenShotsTest, CaptionsAreEscapedOnThePageAndMadeIntoFileNames) {
    EXPECT_EQ(ScreenShots::escapeHtml("a <b> & \"c\""), "a &lt;b&gt; &amp; &quot;c&quot;");
    const std::pair<const char*, const char*> slugs[] = {
        {"popup LevelUpPopup on machine 1", "popup-leveluppopup-on-machine-1"},
        {"stall: the reels of spin 3 never stop", "stall-the-reels-of-spin-3-never-stop"},
        {"  ../../etc  ", "etc"},
        {"", "screen"},
        {"a very long caption that goes on and on beyond forty characters", "a-very-long-caption-that-goes-on-and-on"},
    };
    for (const auto& [caption, slug] : slugs) EXPECT_EQ(ScreenShots::slug(caption), slug) << caption;
}

}  // namespace
