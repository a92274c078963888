// The slot scene's popups: the big-win, jackpot and congratulation popups with
// their sounds and end reports, and the bet hint.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/AssetManager.h"
#include "engine/AudioEngine.h"
#include "engine/FileUtils.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LabelAtlas.h"
#include "engine/nodes/Sprite.h"
#include "engine/testing/NodeFinder.h"
#include "logic/BetConfig.h"
#include "logic/EventMan.h"
#include "logic/Game.h"
#include "logic/LogicMan.h"
#include "slot/SlotTestSupport.h"
#include "support/GameFixture.h"
#include "support/SlotHarness.h"
#include "support/TempDir.h"
#include "support/ViewFixture.h"
#include "view/AdjustBetHintPopup.h"
#include "view/BigWinPopup.h"
#include "view/CongraPopup.h"
#include "view/JackpotPopup.h"
#include "view/SlotScene.h"
#include "view/ViewEvents.h"

namespace {

using namespace slottest;
using testsupport::EventJournal;
using testsupport::SlotHarness;

// ---- the flash popups on their own ---------------------------------------------------------

class FlashPopupTest : public testsupport::ViewTest {
protected:
    // Whether the popup was still in the scene graph when it told its opener it closed.
    struct CloseProbe {
        engine::Node* popup = nullptr;
        int closes = 0;
        bool inGraph = false;
        void onClose(kzq::WEvent*) {
            ++closes;
            inGraph = popup->isRunning();
        }
    };
};

TEST_F(FlashPopupTest, EachPlaysItsSoundAndReportsItsEndAsItLeaves) {
    // The jackpot popup tells while it is still in the graph, the congratulation after its exit.
    {
        JackpotPopup* popup = open<JackpotPopupLoader>(JackpotPopup::kSceneFile);
        ASSERT_NE(popup, nullptr);
        popup->retain();
        CloseProbe probe;
        probe.popup = popup;
        popup->addEventListener(kEventTypeClose, &probe, &CloseProbe::onClose);
        EXPECT_EQ(engine::AudioEngine::getInstance()->pathsOf(engine::AudioCall::Op::PLAY_EFFECT),
                  (std::vector<std::string>{"audio/big_win.mp3"}));
        advance(4.0);
        EXPECT_EQ(probe.closes, 0);
        advance(0.4);
        EXPECT_EQ(probe.closes, 1);
        EXPECT_TRUE(probe.inGraph);
        popup->release();
    }
    {
        engine::AudioEngine::getInstance()->clearCalls();
        CongraPopup* popup = open<CongraPopupLoader>(CongraPopup::kSceneFile);
        ASSERT_NE(popup, nullptr);
        popup->retain();
        popup->setParam("A title", "A message");
        EXPECT_EQ(popup->title->getString(), "A title");
        EXPECT_EQ(popup->content->getString(), "A message");
        CloseProbe probe;
        probe.popup = popup;
        popup->addEventListener(kEventTypeClose, &probe, &CloseProbe::onClose);
        EXPECT_EQ(engine::AudioEngine::getInstance()->pathsOf(engine::AudioCall::Op::PLAY_EFFECT),
                  (std::vector<std::string>{"audio/congratulation.mp3"}));
        advance(4.4);
        EXPECT_EQ(probe.closes, 1);
        EXPECT_FALSE(probe.inGraph);
        popup->release();
    }
}

TEST_F(FlashPopupTest, TheBigWinPopupHandsOverWithoutAnEventOfItsOwn) {
    LogicMan* logic = LogicMan::getInstance();
    const uint64_t checks = logic->getDelayedEventChecks();
    BigWinPopup* popup = open<BigWinPopupLoader>(BigWinPopup::kSceneFile);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getAnimNode(), popup->bigwinSprite);
    advance(4.0);
    EXPECT_EQ(logic->getDelayedEventChecks(), checks);
    advance(0.4);
    EXPECT_EQ(logic->getDelayedEventChecks(), checks + 1);
    EXPECT_EQ(scene()->getChildrenCount(), 0u);
}

// ---- in the slot scene ---------------------------------------------------------------------

TEST(SlotPopups, ABigWinShowsItsPopupThenTheResults) {
    SlotHarness harness(kMachine3x5, 3);
    SlotScene* scene = harness.start();
    ASSERT_NE(scene, nullptr);
    PreparedSpin spin;
    spin.grid = plainGrid(3, 5);
    spin.lineWins = {{0, 5}};
    spin.winMultiple = 200;
    spin.winCoins = 20000;
    spin.queue = {kEventTypeBigWin, kEventTypeShowBetResults};
    EventJournal results({kEventTypeShowBetResults});
    engine::AudioEngine::getInstance()->clearCalls();
    spinOnto(harness, spin);
    ASSERT_TRUE(harness.runUntilStopped());
    auto* popup = engine::testing::NodeFinder::findByClass<BigWinPopup>(scene);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getLocalZOrder(), SlotScene::kPopupZOrder);
    EXPECT_EQ(countOf(effectsPlayed(), "audio/bigwin.wav"), 1u);   // the game core's big win
    EXPECT_EQ(countOf(effectsPlayed(), "audio/big_win.mp3"), 1u);  // the popup's
    // The popup takes every touch while it shows.
    harness.swipe();
    EXPECT_FALSE(scene->isReelsInMotion());
    harness.tester().advance(4.2);
    EXPECT_TRUE(results.names.empty());
    harness.tester().advance(0.2);
    EXPECT_EQ(engine::testing::NodeFinder::findByClass<BigWinPopup>(scene), nullptr);
    EXPECT_EQ(results.names.size(), 1u);
}

// The bet hint: one at a time; it follows later changes itself and fades 3 s after the last.
TEST(SlotPopups, TheBetHintShowsOnceAndFollowsTheBet) {
    SlotHarness harness(kMachine3x5, 3);
    Game* game = Game::getInstance();
    game->level = 10;
    game->betLevel = 1;
    SlotScene* scene = harness.start();
    ASSERT_NE(scene, nullptr);
    LogicMan* logic = LogicMan::getInstance();
    logic->changeBetLevel(true);
    auto* hint = dynamic_cast<AdjustBetHintPopup*>(scene->getChildByTag(SlotScene::kBetHintTag));
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->getLocalZOrder(), SlotScene::kPopupZOrder);
    EXPECT_TRUE(hint->spinPlus->isVisible());
    EXPECT_FALSE(hint->spinMinus->isVisible());
    const std::string firstExp = hint->expLabel->getString();
    harness.tester().advance(0.25);  // the plus arrows halfway up their pulse
    const float pulsing = hint->spinPlus->getScale();
    EXPECT_GT(pulsing, 1.05f);
    // A second raise: no second hint, the same pulse goes on, the labels follow.
    logic->changeBetLevel(true);
    EXPECT_EQ(engine::testing::NodeFinder::findAllByTag(scene, SlotScene::kBetHintTag).size(), 1u);
    EXPECT_FLOAT_EQ(hint->spinPlus->getScale(), pulsing);
    EXPECT_NE(hint->expLabel->getString(), firstExp);
    EXPECT_EQ(scene->getHud().betLabel->getString(), SlotScene::coinText(BetConfig::getBet(3), false));
    // A change while it fades shows it fully again.
    harness.tester().advance(2.5);
    EXPECT_LT(hint->spinPlus->getDisplayedOpacity(), 255);
    logic->changeBetLevel(true);
    EXPECT_EQ(hint->spinPlus->getDisplayedOpacity(), 255);
    // Lowering switches to the minus arrows.
    logic->changeBetLevel(false);
    EXPECT_TRUE(hint->spinMinus->isVisible());
    EXPECT_FALSE(hint->spinPlus->isVisible());
    // Three seconds after the last change it is gone; the next change opens a new one.
    harness.tester().advance(3.1);
    EXPECT_EQ(scene->getChildByTag(SlotScene::kBetHintTag), nullptr);
    logic->changeBetLineCount(10);
    EXPECT_NE(scene->getChildByTag(SlotScene::kBetHintTag), nullptr);
}

TEST(SlotPopups, ALongExperienceValueShrinksToSeventyPoints) {
    struct Case {
        int lines;
        int32_t bet;
        bool shrunk;
    };
    for (const Case& c : {Case{1, 100, false}, Case{25, 250000000, true}}) {
        SCOPED_TRACE(c.bet);
        SlotHarness harness(kMachine3x5, 3);
        BetConfig::setBetConfigs({100, c.bet}, {0, 0});
        Game* game = Game::getInstance();
        game->betLevel = 1;
        game->betLineCount = c.lines;
        SlotScene* scene = harness.start();
        ASSERT_NE(scene, nullptr);
        LogicMan::getInstance()->changeBetLevel(true);
        auto* hint = dynamic_cast<AdjustBetHintPopup*>(scene->getChildByTag(SlotScene::kBetHintTag));
        ASSERT_NE(hint, nullptr);
        const float width = hint->expLabel->getContentSize().width;
        EXPECT_EQ(width > 70, c.shrunk) << hint->expLabel->getString();
        EXPECT_FLOAT_EQ(hint->expLabel->getScale(), c.shrunk ? 70 / width : 1.0f);
    }
}

}  // namespace

namespace {

// A popup whose scene file cannot be read is not shown, and the queue goes on
// as if it had closed: the spin button never stays off.
TEST(SlotPopups, AMissingPopupFileLeavesNoStuckSpin) {
    SlotHarness harness(kMachine3x5, 3);
    SlotScene* scene = harness.start();
    ASSERT_NE(scene, nullptr);
    testsupport::TempDir empty;
    engine::AssetManager::setRoot(empty.path());
    engine::FileUtils::destroyInstance();
    PreparedSpin spin;
    spin.grid = plainGrid(3, 5);
    spin.lineWins = {{0, 5}};
    spin.winMultiple = 200;
    spin.queue = {kEventTypeBigWin, kEventTypeShowBetResults};
    EventJournal results({kEventTypeShowBetResults});
    spinOnto(harness, spin);
    ASSERT_TRUE(harness.runUntilStopped());
    EXPECT_EQ(engine::testing::NodeFinder::findByClass<BigWinPopup>(scene), nullptr);
    EXPECT_EQ(results.names.size(), 1u);
    EXPECT_TRUE(scene->isSpinEnabled());
    testsupport::useGameAssets();
}

}  // namespace
