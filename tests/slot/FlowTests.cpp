// Scenarios through the slot scene by touch under stepped frames: free-spin
// series and the bonus game inside one, flame mode across the bonus game and
// the lobby, a flame meter completed by a spin that also has a big win and a
// bonus line, and flame mode ending during a letter's flight. Each ends with
// spin enabled, the coins right and every queued event played once.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/AudioEngine.h"
#include "engine/base/Director.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/testing/NodeFinder.h"
#include "engine/ui/MenuItemImage.h"
#include "logic/ConfigMan.h"
#include "logic/EventMan.h"
#include "logic/Game.h"
#include "logic/LogicMan.h"
#include "slot/SlotTestSupport.h"
#include "support/GameFixture.h"
#include "support/SlotHarness.h"
#include "view/CoinNode.h"
#include "view/CongraPopup.h"
#include "view/LobbyScene.h"
#include "view/SlotScene.h"

namespace {

using namespace slottest;
using testsupport::EventJournal;
using testsupport::SlotHarness;

constexpr int64_t kServerNow = 1700000000;
// The tabs rest here when they are in.
constexpr float kTabRestY = 286.0f;

const std::vector<std::string> kResultEvents = {
    kEventTypeJackpotComplete, kEventTypeJackpotSymbol, kEventTypeJigsawCompleted, kEventTypeJigsawSymbol,
    kEventTypeFlameComplete,   kEventTypeFlameSymbol,   kEventTypeBigWin,          kEventTypeShowBetResults,
};

size_t count(const std::vector<std::string>& names, const std::string& name) {
    return static_cast<size_t>(std::count(names.begin(), names.end(), name));
}

class FlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        played.reset();
        harness.reset();
        harness = std::make_unique<SlotHarness>(kMachine3x5, 51);
        game = Game::getInstance();
        // At the top level no spin levels up, so every queued event is a result.
        game->level = static_cast<int>(ConfigMan::getInstance()->levelExps.size());
        played = std::make_unique<EventJournal>(kResultEvents);
    }

    SlotScene* start() {
        scene = harness->start();
        return scene;
    }

    // The free spins' spins: ordinary symbols only, so a series ends as planned.
    static void plainFreeSpins() {
        testsupport::drawOnly(kMachine3x5,
                              {{1000, 1}, {1001, 1}, {1002, 1}, {1003, 1}, {1004, 1}, {1005, 1}, {1006, 1}});
    }

    // The game clock moves on and its one-second tick runs.
    void tick(int64_t seconds) {
        testsupport::SteppedClock::advance(seconds);
        LogicMan::getInstance()->updateTimeInSeconds(1.0f);
    }

    // Flame mode began now.
    void startFlameMode() {
        testsupport::setServerTime(kServerNow);
        game->flameModeStartTime = game->getGameTime();
    }

    // Spin enabled as the player finds it, every queued result played once.
    ::testing::AssertionResult settledWithEveryResultOnce() {
        if (!harness->runUntilSpinEnabled(60 * 60 * 5)) return ::testing::AssertionFailure() << "spin stays off";
        if (!harness->stopFailures().empty()) return ::testing::AssertionFailure() << harness->stopFailures().front();
        if (static_cast<int64_t>(played->names.size()) != harness->eventsQueuedAtStops()) {
            return ::testing::AssertionFailure()
                   << played->names.size() << " results played, " << harness->eventsQueuedAtStops() << " queued";
        }
        if (!LogicMan::getInstance()->getDelayedEvents().empty()) {
            return ::testing::AssertionFailure() << "results left in the queue";
        }
        return ::testing::AssertionSuccess();
    }

    bool onlySpinButton() const {
        const auto& hud = scene->getHud();
        return scene->isSpinEnabled() && hud.spinBtn->isEnabled() && !hud.incBetBtn->isEnabled() &&
               !hud.incLineBtn->isEnabled() && !hud.maxlineBtn->isEnabled();
    }

    bool allControls() const {
        const auto& hud = scene->getHud();
        return scene->isSpinEnabled() && hud.spinBtn->isEnabled() && hud.incBetBtn->isEnabled() &&
               hud.incLineBtn->isEnabled() && hud.maxlineBtn->isEnabled();
    }

    std::unique_ptr<SlotHarness> harness;
    Game* game = nullptr;
    SlotScene* scene = nullptr;
    std::unique_ptr<EventJournal> played;
};

// ---- free spins ----------------------------------------------------------------------------

// Three scatters win three free spins: the scatters, the welcome, the columns
// and the tab, then three spins by themselves (the tab counting 2, 1, 0), the
// columns going and spin back; the free spins pay what they won and charge nothing.
TEST_F(FlowTest, AFreeSpinSeriesPlaysToItsEnd) {
    ASSERT_NE(start(), nullptr);
    plainFreeSpins();
    PreparedSpin spin;
    spin.grid = plainGrid(3, 5);
    for (int col : {0, 2, 4}) spin.grid[1][static_cast<size_t>(col)] = kSymbolScatter;
    spin.scatterCells = {{1, 0}, {1, 2}, {1, 4}};
    spin.freeSpinsLeft = 3;
    EventJournal series({kEventTypeFreeSpinStart, kEventTypeFreeSpinEnd});
    spinOnto(*harness, spin);
    ASSERT_TRUE(harness->runUntilStopped());
    const int64_t coinsAtStart = game->coins;
    harness->tester().advance(4.2);  // the scatters
    auto* welcome = engine::testing::NodeFinder::findByClass<CongraPopup>(scene);
    ASSERT_NE(welcome, nullptr);
    EXPECT_EQ(welcome->content->getString(), "You won 3 free spins!");
    EXPECT_FALSE(scene->isSpinEnabled());
    harness->tester().advance(4.5);  // the welcome and its 0.1 s
    EXPECT_EQ(series.names, (std::vector<std::string>{kEventTypeFreeSpinStart}));
    EXPECT_EQ(scene->getFreeSpinColumns().size(), 5u);
    std::vector<std::string> tabCounts;
    bool wasMoving = false;
    for (int frame = 0; frame < 60 * 60 && count(series.names, kEventTypeFreeSpinEnd) == 0; ++frame) {
        harness->play(1);
        if (scene->isReelsInMotion() && !wasMoving) tabCounts.push_back(scene->getHud().freeSpinLabel->getString());
        wasMoving = scene->isReelsInMotion();
    }
    EXPECT_EQ(tabCounts, (std::vector<std::string>{"2", "1", "0"}));
    EXPECT_FALSE(scene->isSpinEnabled());  // while the columns disappear
    ASSERT_TRUE(settledWithEveryResultOnce());
    EXPECT_TRUE(scene->getFreeSpinColumns().empty());
    EXPECT_FLOAT_EQ(scene->getHud().freeSpinTab->getPositionY(), kTabRestY);
    EXPECT_EQ(game->freeSpins, 0);
    EXPECT_EQ(game->coins, coinsAtStart + game->freeSpinWinCoins);
    EXPECT_TRUE(allControls());
    harness->playFor(1.1);
    EXPECT_EQ(scene->getHud().coinNode->counter.value, game->coins);
}

// A free spin with a bonus line and scatters: the bonus game first; the new
// scene it returns to has the free-spin look back, shows the scatters and goes
// on with the series by itself.
TEST_F(FlowTest, AFreeSpinThroughTheBonusGameKeepsItsLook) {
    ASSERT_NE(start(), nullptr);
    plainFreeSpins();
    PreparedSpin spin;
    spin.grid = plainGrid(3, 5);
    for (int col : {0, 1, 2}) spin.grid[1][static_cast<size_t>(col)] = kSymbolBonus;
    spin.grid[0][3] = kSymbolScatter;
    spin.grid[2][4] = kSymbolScatter;
    spin.bonusLines = {{0, {0, 1, 2}}};
    spin.scatterCells = {{2, 3}, {0, 4}};
    spin.freeSpinsBefore = 3;
    spin.freeSpinsLeft = 4;
    EventJournal ends({kEventTypeBonusGameEnd, kEventTypeFreeSpinEnd});
    spinOnto(*harness, spin);
    ASSERT_TRUE(harness->runUntilStopped());
    // The bonus stage, the bonus game's welcome, the game (ended by the harness), back.
    for (int frame = 0; frame < 60 * 30 && ends.names.empty(); ++frame) harness->play(1);
    ASSERT_EQ(ends.names, (std::vector<std::string>{kEventTypeBonusGameEnd}));
    harness->tester().advance(0.7);  // the new scene comes in
    scene = harness->scene();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getFreeSpinColumns().size(), 5u);
    EXPECT_LT(scene->getHud().freeSpinTab->getPositionY(), kTabRestY);
    EXPECT_EQ(scene->getHud().freeSpinLabel->getString(), "3");
    EXPECT_EQ(scene->getEffectLayer()->getChildrenCount(), 2u);  // the scatters
    harness->tester().advance(3.5);
    EXPECT_TRUE(scene->isReelsInMotion());  // the next free spin
    ASSERT_TRUE(settledWithEveryResultOnce());
    EXPECT_EQ(count(ends.names, kEventTypeFreeSpinEnd), 1u);
    EXPECT_TRUE(scene->getFreeSpinColumns().empty());
    EXPECT_TRUE(allControls());
}

// A scene without the free-spin look when free spins end goes on: spin enabled, the queue asked.
TEST_F(FlowTest, FreeSpinsEndingWithoutColumnsGiveSpinBack) {
    ASSERT_NE(start(), nullptr);
    scene->enableSpin(false);
    ASSERT_TRUE(scene->getFreeSpinColumns().empty());
    const uint64_t checks = LogicMan::getInstance()->getDelayedEventChecks();
    LogicMan::getInstance()->endFreeSpin();
    EXPECT_TRUE(scene->isSpinEnabled());
    EXPECT_EQ(LogicMan::getInstance()->getDelayedEventChecks(), checks + 1);
}

// Free spins left on a machine: back from the lobby, the welcome shows the
// remaining count and the series resumes.
TEST_F(FlowTest, FreeSpinsResumeAfterTheLobby) {
    ASSERT_NE(start(), nullptr);
    plainFreeSpins();
    game->setFreeSpin(kMachine3x5, 4, game->betLevel, game->betLineCount);
    LogicMan* logic = LogicMan::getInstance();
    logic->returnLobby();
    harness->tester().advance(0.7);
    EXPECT_EQ(harness->scene(), nullptr);
    logic->enterSlot(kMachine3x5);
    harness->tester().advance(0.7);
    scene = harness->scene();
    ASSERT_NE(scene, nullptr);
    EXPECT_FALSE(scene->isSpinEnabled());
    auto* welcome = engine::testing::NodeFinder::findByClass<CongraPopup>(scene);
    ASSERT_NE(welcome, nullptr);
    EXPECT_EQ(welcome->content->getString(), "You won 4 free spins!");
    harness->tester().advance(4.5 + 1.0);
    EXPECT_EQ(scene->getFreeSpinColumns().size(), 5u);
    EXPECT_TRUE(scene->isReelsInMotion());
    ASSERT_TRUE(settledWithEveryResultOnce());
    EXPECT_EQ(game->freeSpins, 0);
    EXPECT_GE(harness->stopsChecked(), 4);
}

TEST_F(FlowTest, BackFromTheDoubleUpTheStakeShowsAndTheDoubleGameIsOff) {
    ASSERT_NE(start(), nullptr);
    game->lastWinCoins = 4200;
    LogicMan::getInstance()->endDoubleWinGame(2, 1050);
    harness->tester().advance(0.7);
    scene = harness->scene();
    ASSERT_NE(scene, nullptr);
    harness->tester().advance(1.1);
    EXPECT_EQ(scene->getHud().winLabel->getString(), "42.00");
    EXPECT_TRUE(scene->isSpinEnabled());
    EXPECT_FALSE(scene->getHud().doubleWinGameBtn->isEnabled());
}

// ---- flame mode ----------------------------------------------------------------------------

// A flame meter completed by a spin that also has a big win and a bonus line:
// the win shows at once, flame mode starts, then the big-win popup, the results
// without their win display again, and the bonus game; back from it flame mode
// is still on, with its look and only the spin button.
TEST_F(FlowTest, AFlameCompletingWithABigWinAndABonusLinePlaysTheRestOfTheQueue) {
    testsupport::setServerTime(kServerNow);
    ASSERT_NE(start(), nullptr);
    PreparedSpin spin;
    spin.grid = plainGrid(3, 5);
    for (int col : {0, 1, 2}) spin.grid[1][static_cast<size_t>(col)] = kSymbolBonus;
    for (int col : {3, 4}) spin.grid[2][static_cast<size_t>(col)] = kSymbolFlame;
    spin.bonusLines = {{0, {0, 1, 2}}};
    spin.lineWins = {{1, 5}};
    spin.flameCells = {{0, 3}, {0, 4}};
    spin.winMultiple = 200;
    spin.winCoins = 20000;
    spin.queue = {kEventTypeFlameComplete, kEventTypeBigWin, kEventTypeShowBetResults};
    EventJournal ends({kEventTypeBonusGameEnd});
    engine::AudioEngine::getInstance()->clearCalls();
    spinOnto(*harness, spin);
    ASSERT_TRUE(harness->runUntilStopped());
    harness->tester().advance(1.6);  // the flames' flights
    auto* congra = engine::testing::NodeFinder::findByClass<CongraPopup>(scene);
    ASSERT_NE(congra, nullptr);
    EXPECT_EQ(congra->content->getString(), "Flame mode is on! Every spin is free for 30 seconds.");
    harness->tester().advance(4.4 + 1.1);  // the congratulation, the effect fading in
    EXPECT_GT(game->flameModeStartTime, 0);
    ASSERT_NE(scene->getFlameEffect(), nullptr);
    EXPECT_EQ(scene->getHud().flameTabLabel->getString(), "30");
    EXPECT_EQ(count(played->names, kEventTypeBigWin), 1u);
    for (int frame = 0; frame < 60 * 40 && ends.names.empty(); ++frame) harness->play(1);
    ASSERT_EQ(ends.names.size(), 1u);
    harness->tester().advance(0.7);  // the new scene comes in
    scene = harness->scene();
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(settledWithEveryResultOnce());
    EXPECT_TRUE(onlySpinButton());
    EXPECT_NE(scene->getFlameEffect(), nullptr);
    EXPECT_LT(scene->getHud().flameTab->getPositionY(), kTabRestY);
    const auto effects = effectsPlayed();
    EXPECT_EQ(countOf(effects, "audio/bigwin.wav"), 1u);
    size_t winSounds = 0;
    for (const char* sound :
         {"audio/spin_win1.mp3", "audio/spin_win2.mp3", "audio/spin_win3.mp3", "audio/spin_win4.mp3"}) {
        winSounds += countOf(effects, sound);
    }
    EXPECT_EQ(winSounds, 1u);  // shown once, with the flames
}

// Flame mode across the bonus game: ending while the bonus game shows (the
// game core ends it), or still on when the slot scene comes back (its look
// again, then its end there). Either way it is booked once.
TEST_F(FlowTest, FlameModeAcrossTheBonusGame) {
    for (bool expiresInTheBonusGame : {true, false}) {
        SCOPED_TRACE(expiresInTheBonusGame ? "expires in the bonus game" : "expires back in the slot scene");
        SetUp();
        startFlameMode();
        ASSERT_NE(start(), nullptr);
        EXPECT_NE(scene->getFlameEffect(), nullptr);
        EXPECT_TRUE(onlySpinButton());
        testsupport::TrackJournal track;
        PreparedSpin spin;
        spin.grid = plainGrid(3, 5);
        for (int col : {0, 1, 2}) spin.grid[1][static_cast<size_t>(col)] = kSymbolBonus;
        spin.bonusLines = {{0, {0, 1, 2}}};
        spinOnto(*harness, spin);
        ASSERT_TRUE(harness->runUntilStopped());
        // To the bonus game, whose scene stays while the clock runs.
        while (harness->scene() != nullptr || engine::Director::getInstance()->getRunningTransition() != nullptr) {
            harness->tester().step();
        }
        if (expiresInTheBonusGame) tick(ConfigMan::getInstance()->flameTime);
        ASSERT_TRUE(harness->endSideGame());
        harness->playFor(0.7);
        scene = harness->scene();
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(scene->getFlameEffect() != nullptr, !expiresInTheBonusGame);
        if (!expiresInTheBonusGame) {
            EXPECT_LT(scene->getHud().flameTab->getPositionY(), kTabRestY);
            EXPECT_TRUE(onlySpinButton());
            EXPECT_TRUE(track.named("flameFreeSpin").empty());
            tick(ConfigMan::getInstance()->flameTime);
            harness->playFor(0.6);  // the effect fades out
            EXPECT_EQ(scene->getFlameEffect(), nullptr);
        }
        ASSERT_TRUE(settledWithEveryResultOnce());
        EXPECT_TRUE(allControls());
        EXPECT_EQ(track.named("flameFreeSpin").size(), 1u);
        EXPECT_EQ(game->lastWinCoins, 0);
    }
}

// Flame mode across the lobby: ending while the lobby shows (the game core ends
// it), or still on when the machine is entered again (entering ends it).
TEST_F(FlowTest, FlameModeAcrossTheLobby) {
    for (bool expiresInTheLobby : {true, false}) {
        SCOPED_TRACE(expiresInTheLobby ? "expires in the lobby" : "the machine entered again");
        SetUp();
        startFlameMode();
        harness->tester().runScene(LobbyScene::scene());
        LogicMan* logic = LogicMan::getInstance();
        game->setCurSlotId(-1);
        logic->enterSlot(kMachine3x5);
        // Entering ended it: flame mode was on before, so start it again in the machine.
        game->flameModeStartTime = game->getGameTime();
        harness->tester().advance(0.7);
        testsupport::TrackJournal track;
        logic->returnLobby();
        harness->tester().advance(0.7);
        if (expiresInTheLobby) {
            tick(ConfigMan::getInstance()->flameTime);
            EXPECT_EQ(game->flameModeStartTime, 0);
            EXPECT_EQ(track.named("flameFreeSpin").size(), 1u);
        }
        logic->enterSlot(kMachine3x5);
        harness->tester().advance(0.7);
        scene = harness->scene();
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(game->flameModeStartTime, 0);
        EXPECT_EQ(scene->getFlameEffect(), nullptr);
        EXPECT_TRUE(allControls());
        EXPECT_EQ(track.named("flameFreeSpin").size(), 1u);
    }
}

// Flame mode ending while a letter flies: the flight's sequence keeps spin off
// and goes on; spin comes back, with every control, when the results are over.
TEST_F(FlowTest, FlameModeEndingDuringALettersFlight) {
    startFlameMode();
    ASSERT_NE(start(), nullptr);
    testsupport::TrackJournal track;
    PreparedSpin spin;
    spin.grid = plainGrid(3, 5);
    spin.grid[1][1] = 2;
    spin.jackpotCell = {1, 1};
    spin.queue = {kEventTypeJackpotSymbol, kEventTypeShowBetResults};
    spinOnto(*harness, spin);
    game->jackpotFlag = 0b00010;
    game->jackpotStartTime = game->getGameTime();
    ASSERT_TRUE(harness->runUntilStopped());
    const uint64_t checks = LogicMan::getInstance()->getDelayedEventChecks();
    harness->tester().advance(0.7);
    tick(ConfigMan::getInstance()->flameTime);
    EXPECT_EQ(track.named("flameFreeSpin").size(), 1u);
    harness->tester().advance(0.6);  // the effect has gone; the flight goes on
    EXPECT_EQ(scene->getFlameEffect(), nullptr);
    EXPECT_FALSE(scene->isSpinEnabled());
    EXPECT_EQ(LogicMan::getInstance()->getDelayedEventChecks(), checks);
    ASSERT_TRUE(settledWithEveryResultOnce());
    EXPECT_TRUE(allControls());
    // The letter's end and the results' end: one hand-over each, nothing from the flame's end.
    EXPECT_EQ(LogicMan::getInstance()->getDelayedEventChecks(), checks + 2);
    EXPECT_EQ(track.named("flameFreeSpin").size(), 1u);
}

// Flame mode ending in a scene that never showed it (no effect sprite) is safe
// and gives spin back at once.
TEST_F(FlowTest, FlameModeEndingWithoutItsEffect) {
    testsupport::setServerTime(kServerNow);
    ASSERT_NE(start(), nullptr);
    testsupport::TrackJournal track;
    game->flameModeStartTime = game->getGameTime();
    scene->enableSpinButtonOnly();
    tick(ConfigMan::getInstance()->flameTime);
    EXPECT_EQ(track.named("flameFreeSpin").size(), 1u);
    EXPECT_TRUE(allControls());
}

}  // namespace
