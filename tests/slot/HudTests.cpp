// The slot scene's heads-up display by touch: the line and bet controls with
// their wrapping, the pay-line preview and numbers, the labels and their
// fitting, what spin enables, and the counters.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/testing/NodeFinder.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "kzq/core/Localization.h"
#include "logic/BetConfig.h"
#include "logic/EventMan.h"
#include "logic/Game.h"
#include "logic/LogicMan.h"
#include "slot/SlotTestSupport.h"
#include "support/GameFixture.h"
#include "support/SlotHarness.h"
#include "support/TempDir.h"
#include "view/OutOfMoneyPopup.h"
#include "view/SlotScene.h"

namespace {

using namespace slottest;
using testsupport::EventJournal;
using testsupport::SlotHarness;

// The buttons' places on the screen (design points).
const engine::Vec2 kLinesMinus(27, 15);
const engine::Vec2 kLinesPlus(69, 15);
const engine::Vec2 kBetMinus(122, 15);
const engine::Vec2 kBetPlus(164, 15);
const engine::Vec2 kMaxLines(243, 15);

// The lines drawn as a preview and the lines whose number shows "on".
std::vector<int> previewedLines(const SlotScene& scene) {
    std::vector<int> lines;
    for (size_t i = 0; i < scene.getLineImages().size(); ++i) {
        // Indexes start at 0 and come out in ascending order, so the result can be compared
        // directly with firstLines(n).
        if (scene.getLineImages()[i]->isVisible()) lines.push_back(static_cast<int>(i));
    }
    return lines;
}

// A line counts as on when the first of its number menus is visible and the second hidden. A pair
// that shows both or neither is left out, so a half-switched number breaks the comparison in the
// tests. A non-empty list must hold at least two menus.
std::vector<int> linesNumberedOn(const SlotScene& scene) {
    std::vector<int> lines;
    for (size_t i = 0; i < scene.getLineImages().size(); ++i) {
        const auto& menus = scene.getLineNumberMenus(static_cast<int>(i));
        if (!menus.empty() && menus[0]->isVisible() && !menus[1]->isVisible()) lines.push_back(static_cast<int>(i));
    }
    return lines;
}

// Lines are played from index 0 upwards without gaps, so a count describes the whole set:
// firstLines(3) is {0, 1, 2}, and 0 gives an empty list.
std::vector<int> firstLines(int count) {
    std::vector<int> lines;
    for (int i = 0; i < count; ++i) lines.push_back(i);
    return lines;
}

TEST(SlotHud, LineControlsWrapAndPreviewThePlayedLines) {
    struct Case {
        const char* name;
        int machine;
        int linesBefore;
        engine::Vec2 tap;
        int linesAfter;
    };
    // Wrapping goes both ways: minus at one line jumps to the machine's own total (25, 10 or 50
    // here), and plus at the total returns to 1. The last row is the case without a change: max
    // lines pressed while 25 are already played.
    const Case cases[] = {
        {"lines - at one line", kMachine3x5, 1, kLinesMinus, 25},
        {"lines - on a 3 x 3 machine", kMachine3x3, 1, kLinesMinus, 10},
        {"lines - on a 4 x 5 machine", kMachine4x5, 1, kLinesMinus, 50},
        {"lines + at all lines", kMachine3x5, 25, kLinesPlus, 1},
        {"lines +", kMachine3x5, 7, kLinesPlus, 8},
        {"max lines", kMachine3x5, 10, kMaxLines, 25},
        {"max lines at all lines", kMachine3x5, 25, kMaxLines, 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SlotHarness harness(c.machine, 5);
        Game* game = Game::getInstance();
        // Written before start(), because the scene takes its first numbers from Game: the check
        // right after start() expects them on before a tap is made.
        game->betLineCount = c.linesBefore;
        SlotScene* scene = harness.start();
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(linesNumberedOn(*scene), firstLines(c.linesBefore));
        // Entering the scene shows no preview; the line pictures answer a change of the count, not
        // the count itself.
        EXPECT_TRUE(previewedLines(*scene).empty());
        // The journal starts once the scene is up, so it holds what the tap causes and nothing
        // from building the scene.
        EventJournal changes({kEventTypeBetLineChanged});
        harness.tester().tap(c.tap);
        EXPECT_EQ(game->betLineCount, c.linesAfter);
        // A press that leaves the count as it was stays silent: 7 to 8 gives one event, 25 to 25
        // gives none.
        EXPECT_EQ(changes.names.size(), c.linesBefore == c.linesAfter ? 0u : 1u);
        EXPECT_EQ(scene->getHud().lineCountLabel->getString(), std::to_string(c.linesAfter));
        // The case without a change leaves the preview open, so it is checked only when the count
        // moved; 1 to 25 must show indexes 0 to 24.
        if (c.linesBefore != c.linesAfter) {
            EXPECT_EQ(previewedLines(*scene), firstLines(c.linesAfter));
        }
        EXPECT_EQ(linesNumberedOn(*scene), firstLines(c.linesAfter));
        // The next spin hides the preview.
        harness.swipe();
        EXPECT_TRUE(previewedLines(*scene).empty());
    }
}

// A line number sets the count instead of switching a single line: tapping index 4 plays indexes 0
// to 4, so the count becomes index + 1. The test goes down from 25 to 5 by an "on" picture, then
// up to 10 by an "off" one.
TEST(SlotHud, ALineNumberPlaysThatManyLines) {
    SlotHarness harness(kMachine3x5, 5);
    Game::getInstance()->betLineCount = 25;
    SlotScene* scene = harness.start();
    ASSERT_NE(scene, nullptr);
    // Line 5's "on" button (it shows while the line is played).
    engine::MenuItemImage* button = scene->getLineNumberButtons(4).front();
    // The tap needs a point on the screen, so the button's centre, half its content size in its
    // own space, is converted to world space first.
    harness.tester().tap(button->convertToWorldSpace(
        engine::Vec2(button->getContentSize().width / 2, button->getContentSize().height / 2)));
    EXPECT_EQ(Game::getInstance()->betLineCount, 5);
    EXPECT_EQ(linesNumberedOn(*scene), firstLines(5));
    // An unplayed line's number shows its "off" picture and takes touches too.
    engine::MenuItemImage* off = scene->getLineNumberButtons(9)[1];
    EXPECT_TRUE(off->isVisibleUpwards());
    harness.tester().tap(
        off->convertToWorldSpace(engine::Vec2(off->getContentSize().width / 2, off->getContentSize().height / 2)));
    EXPECT_EQ(Game::getInstance()->betLineCount, 10);
}

// The bet level is a position in the bet table, not an amount: level 3 shows a bet of 5. The total
// is the bet times the lines, 1 x 25 = 25 at first.
TEST(SlotHud, BetControlsWrapWithinTheLevelsThePlayerHas) {
    SlotHarness harness(kMachine3x5, 5);
    Game* game = Game::getInstance();
    game->level = 5;  // bet levels 1 to 3
    game->betLevel = 1;
    game->betLineCount = 25;
    SlotScene* scene = harness.start();
    ASSERT_NE(scene, nullptr);
    const auto& hud = scene->getHud();
    EXPECT_EQ(hud.betLabel->getString(), "1");
    EXPECT_EQ(hud.totalBetLabel->getString(), "25");
    harness.tester().tap(kBetMinus);
    // Minus at the lowest level goes round to the highest the player has, 1 to 3, and the total
    // follows: 5 x 25 = 125. Plus from there comes back to 1.
    EXPECT_EQ(game->betLevel, 3);
    EXPECT_EQ(hud.betLabel->getString(), "5");
    EXPECT_EQ(hud.totalBetLabel->getString(), "125");
    harness.tester().tap(kBetPlus);
    EXPECT_EQ(game->betLevel, 1);
    EXPECT_EQ(hud.betLabel->getString(), "1");
}

TEST(SlotHud, LongValuesShrinkToTheirBoxes) {
    SlotHarness harness(kMachine3x5, 5);
    // The table is replaced before the scene is built, so its first labels already carry the long
    // values: 123456789 for the bet and 25 times that, 3086419725, for the total, which is beyond
    // a signed 32-bit integer.
    BetConfig::setBetConfigs({123456789}, {0});
    Game* game = Game::getInstance();
    game->betLevel = 1;
    game->betLineCount = 25;
    SlotScene* scene = harness.start();
    ASSERT_NE(scene, nullptr);
    const auto& hud = scene->getHud();
    struct Case {
        engine::Label* label;
        float width;
    };
    // The boxes differ, 44 wide for the bet and 66 for the total. Both checks are needed: the
    // first shows that the font went below its full 14, the second that the smaller text really
    // fits, with 0.01 left for float rounding.
    for (const Case& c : {Case{hud.betLabel, 44}, Case{hud.totalBetLabel, 66}}) {
        EXPECT_LT(c.label->getSystemFontSize(), 14.0f) << c.label->getString();
        EXPECT_LE(c.label->getContentSize().width, c.width + 0.01f) << c.label->getString();
    }
    // A short value keeps the full size.
    EXPECT_FLOAT_EQ(hud.lineCountLabel->getSystemFontSize(), 14.0f);
}

TEST(SlotHud, SpinControlsFollowTheSpin) {
    SlotHarness harness(kMachine3x5, 5);
    SlotScene* scene = harness.start();
    ASSERT_NE(scene, nullptr);
    const auto& hud = scene->getHud();
    const std::vector<engine::MenuItemImage*> controls = {hud.decLineBtn, hud.incLineBtn, hud.maxlineBtn, hud.decBetBtn,
                                                          hud.incBetBtn};
    for (engine::MenuItemImage* control : controls) EXPECT_TRUE(control->isEnabled());
    EXPECT_FALSE(hud.doubleWinGameBtn->isEnabled());
    harness.swipe();
    for (engine::MenuItemImage* control : controls) EXPECT_FALSE(control->isEnabled());
    // The spin button is the quick stop while the reels move.
    EXPECT_TRUE(hud.spinBtn->isEnabled());
    const int lines = Game::getInstance()->betLineCount;
    // A disabled button must ignore touches as well as report itself disabled, or the line count
    // could change under a spin that is already running.
    harness.tester().tap(kLinesPlus);
    EXPECT_EQ(Game::getInstance()->betLineCount, lines);
    harness.tapSpinButton();
    // The quick stop works once a spin: after the press the button stays off until the spin is
    // over.
    EXPECT_FALSE(hud.spinBtn->isEnabled());
    ASSERT_TRUE(harness.runUntilSpinEnabled());
    for (engine::MenuItemImage* control : controls) EXPECT_TRUE(control->isEnabled());
    // Flame mode leaves the spin button alone.
    scene->enableSpinButtonOnly();
    EXPECT_TRUE(scene->isSpinEnabled());
    EXPECT_TRUE(hud.spinBtn->isEnabled());
    for (engine::MenuItemImage* control : controls) EXPECT_FALSE(control->isEnabled());
}

// The double game opens only with a stake the game keeps from a spin's win.
TEST(SlotHud, TheDoubleGameNeedsAStake) {
    SlotHarness harness(kMachine3x5, 5);
    SlotScene* scene = harness.start();
    ASSERT_NE(scene, nullptr);
    const auto& hud = scene->getHud();
    Game* game = Game::getInstance();
    struct Case {
        const char* name;
        int64_t stake;
        bool enabled;
    };
    // Both cases run in one scene and in this order, so the losing spin also shows that the button
    // goes off again after a win had turned it on.
    for (const Case& c : {Case{"a winning spin", 2500, true}, Case{"a losing spin", 0, false}}) {
        SCOPED_TRACE(c.name);
        PreparedSpin spin;
        spin.grid = plainGrid(3, 5);
        if (c.stake > 0) {
            spin.lineWins = {{0, 3}};
            spin.winMultiple = 25;
            spin.winCoins = c.stake;
        }
        spinOnto(harness, spin);
        // The button takes its state from lastWinCoins when spin is enabled again, so the stake
        // must be in place before the wait below.
        game->lastWinCoins = c.stake;
        ASSERT_TRUE(harness.runUntilSpinEnabled());
        EXPECT_EQ(hud.doubleWinGameBtn->isEnabled(), c.enabled);
    }
    // After a bonus game the stake is gone.
    game->lastWinCoins = 2500;
    // Enabling spin by hand refreshes the button from the new stake without another spin. It has
    // to be on here, or finding it off after the bonus game would prove nothing.
    scene->enableSpin(true);
    EXPECT_TRUE(hud.doubleWinGameBtn->isEnabled());
    LogicMan::getInstance()->endBonusGame();
    harness.playFor(1.0);
    // The scene is asked for again instead of using the old pointer and hud reference, since the
    // end of the bonus game may have put another scene in place.
    ASSERT_NE(harness.scene(), nullptr);
    EXPECT_FALSE(harness.scene()->getHud().doubleWinGameBtn->isEnabled());
}

// The caption is a translator's text used as a format: only the one number it may take.
TEST(SlotHud, TheTotalBetCaptionTakesOnlyItsNumber) {
    struct Case {
        const char* text;
        const char* shown;
    };
    // A caption with a single %d gets the line count, 10 here. The others are shown as they stand:
    // a printf-style call with one integer would take it for a pointer at %s or %n, and a second
    // %d would read an argument that was not passed.
    const Case cases[] = {
        {"TOTAL BET", "TOTAL BET"},
        {"TOTAL BET (%d LINES)", "TOTAL BET (10 LINES)"},
        {"TOTAL %s BET", "TOTAL %s BET"},
        {"TOTAL BET %n", "TOTAL BET %n"},
        {"%d %d", "%d %d"},
    };
    testsupport::TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        SlotHarness harness(kMachine3x5, 5);
        // Writes a strings file with one entry whose key is the built-in caption. It is parsed
        // before start(), so the replaced text is there when the scene builds its label.
        testsupport::putFile(dir.file("texts.strings"), std::string("\"TOTAL BET\" = \"") + c.text + "\";\n");
        ASSERT_TRUE(kzq::Localization::getInstance()->parseLocalizedStringFile(dir.file("texts.strings")));
        SlotScene* scene = harness.start();
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(scene->getHud().totalBetCaption->getString(), c.shown);
    }
}

// The win counter counts to the win; a scene that goes while it counts hears
// nothing more from it (its last "End" comes as it is destroyed).
TEST(SlotHud, TheWinCounterStopsTalkingToAGoneScene) {
    SlotHarness harness(kMachine3x5, 5);
    SlotScene* scene = harness.start();
    ASSERT_NE(scene, nullptr);
    PreparedSpin spin;
    spin.grid = plainGrid(3, 5);
    spin.lineWins = {{0, 3}};
    spin.winMultiple = 50;
    // The label shows coins in hundredths, so 500000 coins would read 5000.00 at the end of the
    // count.
    spin.winCoins = 500000;
    spinOnto(harness, spin);
    ASSERT_TRUE(harness.runUntilStopped());
    engine::Label* win = scene->getHud().winLabel;
    // The scene owns the label; this extra reference keeps it readable after the scene is removed,
    // and the release() at the end gives it back.
    win->retain();
    // Twenty frames bring the counter somewhere between its two ends. Both ends are ruled out
    // below, so the removal really falls within the count.
    harness.tester().step(20);
    const std::string counting = win->getString();
    EXPECT_NE(counting, "0.00");
    EXPECT_NE(counting, "5000.00");
    // The scene goes at once, its counter still counting.
    scene->getParent()->removeChild(scene);
    EXPECT_EQ(harness.scene(), nullptr);
    // The text stays where it was at the removal; a late step or a last "End" that still wrote to
    // the label would change it.
    EXPECT_EQ(win->getString(), counting);
    win->release();
}

TEST(SlotHud, TheWinCounterCountsToTheWinInASecond) {
    SlotHarness harness(kMachine3x5, 5);
    SlotScene* scene = harness.start();
    ASSERT_NE(scene, nullptr);
    PreparedSpin spin;
    spin.grid = plainGrid(3, 5);
    spin.lineWins = {{0, 3}};
    spin.winMultiple = 12;
    spin.winCoins = 1234;
    spinOnto(harness, spin);
    ASSERT_TRUE(harness.runUntilStopped());
    // Slightly more than the one second, so that rounding in the summed frame times cannot leave
    // the count just short of 12.34.
    harness.tester().advance(1.05);
    EXPECT_EQ(scene->getHud().winLabel->getString(), "12.34");
    // The next spin clears it at once.
    spinOnto(harness, plainGrid(3, 5));
    EXPECT_EQ(scene->getHud().winLabel->getString(), "0.00");
}

}  // namespace

namespace {

// Too few coins for the smallest bet: the out-of-money popup, and nothing else changes.
TEST(SlotHud, ASpinWithoutCoinsOpensTheOutOfMoneyPopup) {
    // The swipe and the spin button are two ways into the same spin, and both must stop at the
    // coin check.
    for (bool bySwipe : {true, false}) {
        SCOPED_TRACE(bySwipe ? "swipe" : "spin button");
        SlotHarness harness(kMachine3x5, 5);
        SlotScene* scene = harness.start();
        ASSERT_NE(scene, nullptr);
        Game* game = Game::getInstance();
        game->coins = 99;
        // A copy, not a reference: it keeps the grid from before the attempt, so a result drawn in
        // spite of the missing coins would show up in the comparison.
        const std::vector<int> grid = game->reelSymbols;
        if (bySwipe) {
            harness.swipe();
        } else {
            harness.tapSpinButton();
        }
        auto* popup = engine::testing::NodeFinder::findByClass<OutOfMoneyPopup>(scene);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->getLocalZOrder(), SlotScene::kPopupZOrder);
        EXPECT_FALSE(scene->isReelsInMotion());
        EXPECT_TRUE(scene->isSpinEnabled());
        EXPECT_EQ(game->coins, 99);
        EXPECT_EQ(game->reelSymbols, grid);
        // One more frame, in case a motion were to begin with the next update and not with the
        // touch itself.
        harness.tester().step();
        EXPECT_FALSE(scene->isReelsInMotion());
    }
}

}  // namespace
