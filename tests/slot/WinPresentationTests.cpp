// The slot scene's win presentation under stepped frames: the blink stages and
// their order, the symbol effects, the experience symbols and icons, and the
// clean-up a new spin does.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/AudioEngine.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LabelAtlas.h"
#include "engine/nodes/Sprite.h"
#include "engine/testing/NodeFinder.h"
#include "engine/textures/Texture2D.h"
#include "logic/ConfigMan.h"
#include "logic/EventMan.h"
#include "logic/Game.h"
#include "logic/LevelUpEvent.h"
#include "logic/LogicMan.h"
#include "logic/SlotConfig.h"
#include "slot/SlotTestSupport.h"
#include "support/GameFixture.h"
#include "support/SlotHarness.h"
#include "view/CoinNode.h"
#include "view/CongraPopup.h"
#include "view/ExpNode.h"
#include "view/LevelUpPopup.h"
#include "view/SlotScene.h"

namespace {

using namespace slottest;
using testsupport::EventJournal;
using testsupport::SlotHarness;

class WinPresentation : public ::testing::Test {
protected:
    void SetUp() override { start(kMachine3x5); }

    void start(int machine) {
        harness = std::make_unique<SlotHarness>(machine, 31);
        scene = harness->start();
        ASSERT_NE(scene, nullptr);
    }

    // Spins onto the prepared result and runs until the reels rest.
    void settle(const PreparedSpin& spin) {
        spinOnto(*harness, spin);
        ASSERT_TRUE(harness->runUntilStopped());
    }

    // Whole frames covering the seconds since the reels rested.
    void at(double seconds) {
        const int frames = static_cast<int>(std::lround(seconds * 60.0)) - elapsedFrames;
        harness->play(frames);
        elapsedFrames += frames;
    }

    std::vector<int> blinkingLines() const {
        std::vector<int> lines;
        const auto& images = scene->getLineImages();
        for (size_t i = 0; i < images.size(); ++i) {
            if (images[i]->getNumberOfRunningActions() > 0) lines.push_back(static_cast<int>(i));
        }
        return lines;
    }

    size_t framesShown() const { return scene->getFrameLayer()->getChildrenCount(); }
    size_t effectsShown() const { return scene->getEffectLayer()->getChildrenCount(); }
    bool ringSpriteVisible(int row, int col) const { return scene->getActiveSymbol(row, col).sprite->isVisible(); }

    std::unique_ptr<SlotHarness> harness;
    SlotScene* scene = nullptr;
    int elapsedFrames = 0;
};

// Two winning lines, no bonus and no scatter: both blink twice together (2 s),
// spin is enabled at once and the queue goes on; then line by line with frames
// and effects (2 s each), both again, until the next spin ends it all.
TEST_F(WinPresentation, TwoWinningLinesBlinkTogetherThenOneByOne) {
    PreparedSpin spin;
    spin.grid = plainGrid(3, 5);
    spin.lineWins = {{0, 3}, {3, 5}};  // the middle row for three reels; a V across all five
    spin.winMultiple = 10;
    spin.winCoins = 1000;
    LogicMan::getInstance()->delayLevelUpEvent(new LevelUpEvent(false, 5, 6));
    EventJournal levelUps({kEventTypeLevelUp});
    settle(spin);
    EXPECT_TRUE(scene->isSpinEnabled());
    EXPECT_EQ(levelUps.names.size(), 1u);
    // The player closes the level-up popup; the lines blink on under it.
    auto* levelUp = engine::testing::NodeFinder::findByClass<LevelUpPopup>(harness->tester().runningScene());
    ASSERT_NE(levelUp, nullptr);
    levelUp->removeFromParent();
    at(1.0);
    EXPECT_EQ(blinkingLines(), (std::vector<int>{0, 3}));
    EXPECT_EQ(framesShown(), 0u);
    at(3.0);
    EXPECT_EQ(scene->getShownLine(), 0);
    EXPECT_EQ(blinkingLines(), (std::vector<int>{0}));
    EXPECT_EQ(framesShown(), 3u);
    EXPECT_EQ(effectsShown(), 3u);
    EXPECT_FALSE(ringSpriteVisible(1, 0));
    EXPECT_TRUE(ringSpriteVisible(1, 3));
    at(5.0);
    EXPECT_EQ(scene->getShownLine(), 3);
    EXPECT_EQ(framesShown(), 5u);
    EXPECT_TRUE(ringSpriteVisible(1, 0));
    at(7.0);
    EXPECT_EQ(blinkingLines(), (std::vector<int>{0, 3}));
    EXPECT_EQ(framesShown(), 0u);
    EXPECT_EQ(effectsShown(), 0u);
    // A new spin in the middle of the loop: nothing of it goes on.
    const uint64_t checks = LogicMan::getInstance()->getDelayedEventChecks();
    spinOnto(*harness, plainGrid(3, 5));
    while (scene->isReelsInMotion()) {
        harness->tester().step();
        ASSERT_TRUE(blinkingLines().empty());
        ASSERT_EQ(framesShown(), 0u);
    }
    harness->playFor(10.0);
    EXPECT_TRUE(blinkingLines().empty());
    EXPECT_EQ(framesShown(), 0u);
    EXPECT_EQ(effectsShown(), 0u);
    // The spin's end and its results' end: one hand-over each.
    EXPECT_EQ(LogicMan::getInstance()->getDelayedEventChecks(), checks + 2);
}

// Inside free spins the next one starts by itself: 2 s after a losing free
// spin, after the winning lines (2 s) of a winning one, without the line loop.
TEST_F(WinPresentation, ALosingFreeSpinRestsTwoSecondsAWinningOneShowsItsLines) {
    struct Case {
        const char* name;
        std::map<int, int> lineWins;
    };
    const Case cases[] = {{"losing", {}}, {"winning", {{0, 3}}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start(kMachine3x5);
        elapsedFrames = 0;
        PreparedSpin spin;
        spin.grid = plainGrid(3, 5);
        spin.lineWins = c.lineWins;
        spin.winMultiple = c.lineWins.empty() ? 0 : 4;
        spin.freeSpinsBefore = 3;
        spin.freeSpinsLeft = 2;
        settle(spin);
        ASSERT_TRUE(scene->isInFreeSpin());
        at(1.9);
        EXPECT_FALSE(scene->isReelsInMotion());
        EXPECT_FALSE(scene->isSpinEnabled());
        at(2.1);
        EXPECT_TRUE(scene->isReelsInMotion());
        EXPECT_FALSE(scene->isSpinEnabled());
        EXPECT_EQ(framesShown(), 0u);
    }
}

// Lines, bonus lines and scatters in one spin: the lines, then the bonus lines;
// the bonus game comes next and the scatters only after it.
TEST_F(WinPresentation, BonusLinesComeBeforeTheBonusGameAndScattersAfterIt) {
    PreparedSpin spin;
    spin.grid = {{kOrdinary, kOrdinary, kOrdinary, kSymbolScatter, kOrdinary + 2},
                 {kSymbolBonus, kSymbolBonus, kSymbolBonus, kOrdinary + 3, kOrdinary + 4},
                 {kOrdinary + 1, kOrdinary + 2, kOrdinary + 3, kOrdinary + 4, kSymbolScatter}};
    spin.lineWins = {{1, 3}};  // the top row
    spin.bonusLines = {{0, {0, 1, 2}}};
    spin.scatterCells = {{2, 3}, {0, 4}};
    spin.winMultiple = 5;
    EventJournal bonusEnds({kEventTypeBonusGameEnd});
    settle(spin);
    EXPECT_FALSE(scene->isSpinEnabled());
    at(1.0);
    EXPECT_EQ(blinkingLines(), (std::vector<int>{1}));
    EXPECT_EQ(framesShown(), 0u);
    at(3.0);  // the bonus line with its frames and effects (two passes of 2 s)
    EXPECT_EQ(blinkingLines(), (std::vector<int>{0}));
    EXPECT_EQ(framesShown(), 3u);
    EXPECT_EQ(effectsShown(), 3u);
    EXPECT_FALSE(ringSpriteVisible(1, 0));
    EXPECT_TRUE(ringSpriteVisible(2, 3));
    EXPECT_TRUE(bonusEnds.names.empty());
    at(7.0);  // the bonus game is welcomed for 4.3 s, then it starts 0.2 s later
    auto* welcome = engine::testing::NodeFinder::findByClass<CongraPopup>(scene);
    ASSERT_NE(welcome, nullptr);
    EXPECT_EQ(welcome->content->getString(), "You unlocked the bonus game!");
    EXPECT_TRUE(bonusEnds.names.empty());
    at(12.0);  // back from the bonus game (a new scene): the scatters
    scene = harness->scene();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(bonusEnds.names.size(), 1u);
    EXPECT_EQ(effectsShown(), 2u);
    EXPECT_FALSE(scene->isSpinEnabled());
    at(16.0);
    EXPECT_TRUE(scene->isSpinEnabled());
    EXPECT_EQ(effectsShown(), 0u);
}

// The effects of the bonus and scatter stages: how long each type runs (two
// passes) and what it puts over the symbol.
TEST_F(WinPresentation, ScatterEffectsRunTwiceThenTheStageEnds) {
    struct Case {
        int type;
        double seconds;
        size_t sprites;
    };
    const Case cases[] = {{0, 0.0, 0}, {1, 4.0, 1}, {2, 2.0, 1}, {3, 2.0, 1}, {4, 2.0, 2}, {5, 2.0, 1}, {6, 2.0, 1}};
    SlotConfig* slot = ConfigMan::getInstance()->getSlotConfig(kMachine3x5);
    for (const Case& c : cases) {
        SCOPED_TRACE("effect type " + std::to_string(c.type));
        slot->symbols[kSymbolScatter].effectType = c.type;
        PreparedSpin spin;
        spin.grid = plainGrid(3, 5);
        spin.grid[1][2] = kSymbolScatter;
        spin.scatterCells = {{1, 2}};
        elapsedFrames = 0;
        settle(spin);
        EXPECT_EQ(effectsShown(), c.sprites);
        EXPECT_EQ(ringSpriteVisible(1, 2), c.type == 0);
        if (c.seconds > 0) {
            at(c.seconds - 0.1);
            EXPECT_FALSE(scene->isSpinEnabled());
        }
        at(c.seconds + 0.1);
        EXPECT_TRUE(scene->isSpinEnabled());
        EXPECT_EQ(effectsShown(), 0u);
        EXPECT_TRUE(ringSpriteVisible(1, 2));
    }
    slot->symbols[kSymbolScatter].effectType = 1;
}

TEST_F(WinPresentation, ExperienceSymbolsLightUpWithTheirExperience) {
    PreparedSpin spin;
    spin.grid = plainGrid(3, 5);
    spin.grid[1][1] = kSymbolExp;
    spin.expCells = {{1, 1}};
    spinOnto(*harness, spin);
    ASSERT_TRUE(harness->runUntilStopped());
    // The ring sprite carries its experience; a copy with the same digits pulses over it.
    engine::Sprite* ring = scene->getActiveSymbol(1, 1).sprite;
    ASSERT_FALSE(ring->getChildren().empty());
    auto* ringDigits = dynamic_cast<engine::LabelAtlas*>(ring->getChildren().front());
    ASSERT_NE(ringDigits, nullptr);
    EXPECT_FALSE(ring->isVisible());
    ASSERT_EQ(effectsShown(), 1u);
    auto* copyDigits =
        dynamic_cast<engine::LabelAtlas*>(scene->getEffectLayer()->getChildren().front()->getChildren().front());
    ASSERT_NE(copyDigits, nullptr);
    EXPECT_FALSE(ringDigits->getString().empty());
    EXPECT_EQ(copyDigits->getString(), ringDigits->getString());
    EXPECT_EQ(countOf(effectsPlayed(), "audio/diamond_appear.mp3"), 1u);
    at(2.1);
    EXPECT_TRUE(ring->isVisible());
    EXPECT_EQ(effectsShown(), 0u);
}

// Experience icons from the spin button: 2a + 2 with a = (bet level x lines + 19) / 20, at most 60.
TEST_F(WinPresentation, ExperienceIconsCountWithTheBet) {
    struct Case {
        int machine;
        int betLevel;
        int lines;
        size_t icons;
    };
    const Case cases[] = {
        {kMachine3x5, 1, 25, 6}, {kMachine3x5, 2, 20, 6}, {kMachine4x5, 3, 50, 18}, {kMachine4x5, 25, 50, 60}};
    for (const Case& c : cases) {
        SCOPED_TRACE("bet level " + std::to_string(c.betLevel) + " x " + std::to_string(c.lines) + " lines");
        start(c.machine);
        Game* game = Game::getInstance();
        game->betLevel = c.betLevel;
        game->betLineCount = c.lines;
        harness->swipe();
        size_t icons = 0;
        for (const engine::Node* child : scene->getOverlay()->getChildren()) {
            const auto* sprite = dynamic_cast<const engine::Sprite*>(child);
            if (sprite != nullptr && sprite->getTexture() != nullptr &&
                sprite->getTexture()->getPath() == "img/ui/lobby/exp.png") {
                ++icons;
            }
        }
        EXPECT_EQ(icons, c.icons);
    }
}

// The experience digits on the reels follow the bet.
TEST_F(WinPresentation, ExperienceDigitsFollowTheBet) {
    Game* game = Game::getInstance();
    game->level = 10;  // bet levels 1 to 4
    game->betLevel = 1;
    PreparedSpin spin;
    spin.grid = plainGrid(3, 5);
    spin.grid[0][4] = kSymbolExp;
    settle(spin);
    auto* digits = dynamic_cast<engine::LabelAtlas*>(scene->getActiveSymbol(2, 4).sprite->getChildren().front());
    ASSERT_NE(digits, nullptr);
    const std::string before = digits->getString();
    LogicMan::getInstance()->changeBetLevel(true);
    EXPECT_NE(digits->getString(), before);
    EXPECT_LE(digits->getContentSize().width * digits->getScale(),
              scene->getActiveSymbol(2, 4).sprite->getContentSize().width + 0.01f);
}

}  // namespace

namespace {

// A line win: ten coins of the fountain, the coin counter counting to Game's
// coins, and one of the four win sounds; a spin without a line win has none.
TEST_F(WinPresentation, ALineWinRaisesTheCoinFountain) {
    struct Case {
        const char* name;
        int winMultiple;
        size_t coins;
        size_t sounds;
    };
    for (const Case& c : {Case{"a line win", 5, 10, 1}, Case{"no win", 0, 0, 0}}) {
        SCOPED_TRACE(c.name);
        PreparedSpin spin;
        spin.grid = plainGrid(3, 5);
        if (c.winMultiple > 0) spin.lineWins = {{0, 3}};
        spin.winMultiple = c.winMultiple;
        ASSERT_TRUE(harness->runUntilSpinEnabled());
        engine::AudioEngine::getInstance()->clearCalls();
        elapsedFrames = 0;
        settle(spin);
        const auto played = effectsPlayed();
        size_t winSounds = 0;
        for (const char* sound :
             {"audio/spin_win1.mp3", "audio/spin_win2.mp3", "audio/spin_win3.mp3", "audio/spin_win4.mp3"}) {
            winSounds += countOf(played, sound);
        }
        EXPECT_EQ(winSounds, c.sounds);
        EXPECT_EQ(scene->getFountainLayer()->getChildrenCount(), c.coins);
        if (c.coins > 0) {
            EXPECT_EQ(scene->getHud().coinNode->counter.target, Game::getInstance()->coins);
            const engine::Node* first = scene->getFountainLayer()->getChildren().front();
            EXPECT_FLOAT_EQ(first->getPositionX(), 240.0f);
        }
        // The last coin starts after 0.9 s and falls for 1.2 s.
        at(2.2);
        EXPECT_EQ(scene->getFountainLayer()->getChildrenCount(), 0u);
    }
}

// The level badge shows the spin's bet experience when the spin's icons arrive,
// then the experience symbols' when theirs do.
TEST_F(WinPresentation, TheLevelBadgeFollowsTheIcons) {
    Game* game = Game::getInstance();
    game->level = 3;
    game->exp = 100;
    const ExpNode* badge = scene->getHud().expNode;
    PreparedSpin spin;
    spin.grid = plainGrid(3, 5);
    spin.grid[1][1] = kSymbolExp;
    spin.expCells = {{1, 1}};
    harness->swipe();
    // As the game core left them after the spin: the bet's experience, then the symbol's.
    game->shownLevel = 3;
    game->shownExp = 200;
    game->exp = 300;
    setGrid(spin.grid);
    game->expCells = spin.expCells;
    harness->playFor(1.1);
    EXPECT_EQ(badge->getShownExp(), 200);
    ASSERT_TRUE(harness->runUntilStopped());
    harness->playFor(1.1);
    EXPECT_EQ(badge->getShownExp(), 300);
}

}  // namespace
