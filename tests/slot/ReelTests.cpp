// The slot scene's reels: the rings and feeds, the swipe, the spin motion with
// its stop targets, anticipation and quick stop, and the hand-over to the result
// queue, all under stepped frames through touches.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "engine/AudioEngine.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/NodeFinder.h"
#include "kzq/core/WEvent.h"
#include "logic/ConfigMan.h"
#include "logic/EventMan.h"
#include "logic/Game.h"
#include "logic/LogicMan.h"
#include "logic/SchemeConfig.h"
#include "logic/SlotConfig.h"
#include "slot/SlotTestSupport.h"
#include "support/GameFixture.h"
#include "support/SlotHarness.h"
#include "view/LobbyScene.h"
#include "view/SlotScene.h"

namespace {

using engine::AudioCall;
using testsupport::SlotHarness;
using namespace slottest;

// Enough frames for a long series of free spins (won again inside it).
constexpr int kFramesOfAFreeSpinSeries = 60 * 60 * 10;

// ---- the settled grid, over many seeded spins ----------------------------------------------

struct SoakCase {
    int machine;
    // Whether each swipe is followed by a press of the spin button after a random number of
    // frames.
    bool quickStops;
};

class ReelsStopOnTheGrid : public ::testing::TestWithParam<SoakCase> {};

// The harness compares the settled sprites with the grid whenever the reels stop and collects the
// failures. This loop drives 300 swipes, checks after each that no failure was collected and that
// enough stops were compared, and finally that the run met the situations it is meant for.
TEST_P(ReelsStopOnTheGrid, EverySpinOfEveryLayout) {
    const SoakCase param = GetParam();
    // The seed depends on the machine number alone, so a failure can be repeated, and the runs
    // with and without quick stops begin from the same seed.
    SlotHarness harness(param.machine, 1000 + static_cast<uint64_t>(param.machine), 1.0f / 60.0f);
    ASSERT_NE(harness.start(), nullptr);
    ASSERT_TRUE(testsupport::reelsShowGrid(*harness.scene()));
    // The moments of the quick stops come from a generator of their own, so choosing them takes
    // nothing from the random numbers of the game.
    std::mt19937 pause(static_cast<unsigned>(param.machine));
    constexpr int kSpins = 300;
    int anticipations = 0;
    int tallCells = 0;
    for (int spin = 0; spin < kSpins; ++spin) {
        // A series of free spins plays by itself first.
        ASSERT_TRUE(harness.runUntilSpinEnabled(kFramesOfAFreeSpinSeries)) << "spin " << spin;
        harness.swipe();
        // Fetched anew for each spin, because what plays between two spins may have replaced the
        // scene and left an older pointer dangling.
        SlotScene* scene = harness.scene();
        ASSERT_TRUE(scene->isReelsInMotion()) << "spin " << spin;
        if (param.quickStops) {
            // Any moment: accelerating, steady, or while the result enters.
            harness.tester().step(static_cast<int>(pause() % 160));
            // The wait was 0 to 159 frames, up to about 2.65 s, and the reels may be at rest by
            // now. A press at rest would start another spin instead of stopping this one.
            if (scene->isReelsInMotion()) harness.tapSpinButton();
        }
        bool anticipated = false;
        while (scene->isReelsInMotion()) {
            harness.tester().step();
            // Anticipation is over again by the time the reels rest, so it is sampled after every
            // frame and remembered.
            anticipated = anticipated || scene->isAnticipationOn();
        }
        anticipations += anticipated ? 1 : 0;
        // Free spins spin by themselves: at least one stop a swipe.
        ASSERT_TRUE(harness.stopFailures().empty()) << harness.stopFailures().front();
        // The spin number starts at 0, so after the first swipe at least one stop must have been
        // compared. A lower count would mean that a stop went by unchecked and that the empty
        // failure list says nothing.
        ASSERT_GE(harness.stopsChecked(), spin + 1) << "spin " << spin;
        // A negative id marks an upper part of a symbol taller than one row; its base carries the
        // positive id.
        for (int id : Game::getInstance()->reelSymbols) tallCells += id < 0 ? 1 : 0;
    }
    // The runs meet what the check is about.
    EXPECT_GT(tallCells, 0);
    // A quick stop can end a spin before anticipation begins, so it is demanded only of the
    // undisturbed runs.
    if (!param.quickStops) {
        EXPECT_GT(anticipations, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, ReelsStopOnTheGrid,
                         ::testing::Values(SoakCase{kMachine3x5, false}, SoakCase{kMachine3x5, true},
                                           SoakCase{kMachine4x5, false}, SoakCase{kMachine4x5, true},
                                           SoakCase{kMachine3x3, false}, SoakCase{kMachine3x3, true},
                                           SoakCase{kMachine3x5TallWild, false}, SoakCase{kMachine3x5TallWild, true}),
                         [](const ::testing::TestParamInfo<SoakCase>& caseInfo) {
                             // Test names in googletest must be unique and made of letters, digits
                             // and underscores, hence the plain number with a suffix that tells
                             // the two runs of a machine apart.
                             return "machine" + std::to_string(caseInfo.param.machine) +
                                    (caseInfo.param.quickStops ? "WithQuickStops" : "");
                         });

// ---- stop targets and stop counts ----------------------------------------------------------

TEST(ReelMotion, ColumnsStopLeftToRightAtTheirTargets) {
    struct Case {
        int machine;
        // For each reel, the rows it shifts before the first result row enters; the column then
        // needs as many more shifts as it has rows.
        std::vector<int> targets;
    };
    // The first target equals the row count, and each further reel adds two and a half times the
    // rows, rounded down in the sum: with 3 rows 3, 10.5, 18, 25.5 and 33 become 3, 10, 18, 25 and
    // 33, with 4 rows the step is 10.
    const Case cases[] = {
        {kMachine3x5, {3, 10, 18, 25, 33}},
        {kMachine4x5, {4, 14, 24, 34, 44}},
        {kMachine3x3, {3, 10, 18}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("machine " + std::to_string(c.machine));
        SlotHarness harness(c.machine, 7);
        SlotScene* scene = harness.start();
        ASSERT_NE(scene, nullptr);
        const SlotConfig& slot = *scene->getSlotConfig();
        // The plain grid has no feature symbols, so anticipation does not lengthen the targets
        // read below.
        spinOnto(harness, plainGrid(slot.rows, slot.reels));
        std::vector<int> targets;
        for (int col = 0; col < slot.reels; ++col) targets.push_back(scene->getStopTarget(col));
        EXPECT_EQ(targets, c.targets);
        std::vector<int> stopOrder;
        while (scene->isReelsInMotion()) {
            harness.tester().step();
            for (int col = 0; col < slot.reels; ++col) {
                // Enters a column once, in the first frame that finds it stopped. Columns that
                // stop within the same frame are entered from left to right.
                if (scene->getSpinState(col) == SlotScene::kSpinStateStopped &&
                    std::find(stopOrder.begin(), stopOrder.end(), col) == stopOrder.end()) {
                    stopOrder.push_back(col);
                    // The whole result has entered by then: the last reel of the 3 x 5 machine
                    // rests after 33 + 3 = 36 shifts.
                    EXPECT_EQ(scene->getRowsShifted(col), c.targets[static_cast<size_t>(col)] + slot.rows);
                }
            }
        }
        std::vector<int> leftToRight(static_cast<size_t>(slot.reels));
        std::iota(leftToRight.begin(), leftToRight.end(), 0);
        EXPECT_EQ(stopOrder, leftToRight);
        EXPECT_FALSE(scene->isAnticipationOn());
        EXPECT_TRUE(restedOnGrid(harness, 1));
    }
}

TEST(ReelMotion, CellsFollowTheLayout) {
    struct Case {
        int machine;
        float width;
        float height;
    };
    // The cells divide a reel area of 404 x 213: 404 / 5 = 80.8 and 404 / 3 in width, 213 / 3 = 71
    // and 213 / 4 = 53.25 in height.
    const Case cases[] = {{kMachine3x5, 80.8f, 71.0f}, {kMachine4x5, 80.8f, 53.25f}, {kMachine3x3, 404.0f / 3, 71.0f}};
    for (const Case& c : cases) {
        SlotHarness harness(c.machine, 1);
        SlotScene* scene = harness.start();
        ASSERT_NE(scene, nullptr);
        EXPECT_FLOAT_EQ(scene->getCellWidth(), c.width);
        EXPECT_FLOAT_EQ(scene->getCellHeight(), c.height);
        // A two-row symbol on row 1 of the second reel is centred over rows 1 and 2.
        const engine::Vec2 pos = scene->getSymbolPos(1, 1, 2);
        // The area begins at x 39 and y 68. The middle of the second reel is one and a half cells
        // in, 39 + 121.2 = 160.2 for five reels. Rows count from the bottom, so rows 1 and 2 meet
        // two cells up, at 68 + 142 = 210 for cells 71 high.
        EXPECT_FLOAT_EQ(pos.x, 39 + c.width * 1.5f);
        EXPECT_FLOAT_EQ(pos.y, 68 + 2 * c.height);
    }
}

// The frame step is capped at 0.04 s: even long frames move a column at most
// one row, and a steady column 40 px.
TEST(ReelMotion, LongFramesShiftAtMostOneRowEach) {
    // Frames of 0.1 s are well over the cap. At the steady speed of 1000 a second a capped frame
    // moves 40, and at the 1200 of anticipation it moves 48, both less than the 53.25 of a cell on
    // this machine; uncapped, a frame would jump 100 and pass a whole row.
    SlotHarness harness(kMachine4x5, 3, 0.1f);
    SlotScene* scene = harness.start();
    ASSERT_NE(scene, nullptr);
    spinOnto(harness, plainGrid(4, 5));
    std::vector<int> shifted(5, 0);
    bool sawSteady = false;
    while (scene->isReelsInMotion()) {
        // The copied entry keeps hold of the sprite that is on the bottom row before the step. A
        // shift gives the rows other symbols, so its movement is judged only in frames without
        // one.
        const SlotScene::ActiveSymbol bottom = scene->getActiveSymbol(0, 4);
        const float before = bottom.sprite->getPositionY();
        // Read before the step, since a column that turns steady within the frame has covered part
        // of it at another speed.
        const bool steady = scene->getSpinState(4) == SlotScene::kSpinStateSteady;
        const int rowsBefore = scene->getRowsShifted(4);
        harness.tester().step();
        for (int col = 0; col < 5; ++col) {
            EXPECT_LE(scene->getRowsShifted(col) - shifted[static_cast<size_t>(col)], 1);
            shifted[static_cast<size_t>(col)] = scene->getRowsShifted(col);
        }
        if (steady && scene->getRowsShifted(4) == rowsBefore) {
            sawSteady = true;
            EXPECT_NEAR(bottom.sprite->getPositionY() - before, -40.0f, 1e-3f);
        }
    }
    // The check for -40 stands behind a condition; this makes sure that it ran at least once.
    EXPECT_TRUE(sawSteady);
}

// ---- anticipation --------------------------------------------------------------------------

TEST(ReelMotion, AnticipationLengthensAndSpeedsUpTheLaterColumns) {
    SlotHarness harness(kMachine3x5, 5);
    SlotScene* scene = harness.start();
    ASSERT_NE(scene, nullptr);
    auto grid = plainGrid(3, 5);
    grid[2][0] = kSymbolScatter;  // bottom row, reel 0
    grid[0][1] = kSymbolScatter;  // top row, reel 1
    engine::AudioEngine::getInstance()->clearCalls();
    spinOnto(harness, grid);
    while (scene->getSpinState(2) != SlotScene::kSpinStateDecelerating) harness.tester().step();
    // The two scatters have landed in reels 0 and 1. When reel 2 begins to brake the columns after
    // it are already lengthened, while reel 2 keeps its ordinary target of 18.
    EXPECT_TRUE(scene->isAnticipationOn());
    EXPECT_EQ(scene->getStopTarget(2), 18);
    // Reel 3 gets 13 extra rows and reel 4 gets 21, so the distance between their targets grows
    // from 8 to 16 rows and the last reel keeps the player waiting longest.
    EXPECT_EQ(scene->getStopTarget(3), 25 + 13);
    EXPECT_EQ(scene->getStopTarget(4), 33 + 21);
    EXPECT_FLOAT_EQ(scene->getVelocity(3), -1200.0f);
    EXPECT_FLOAT_EQ(scene->getVelocity(4), -1200.0f);
    // The drum sounds once, not once for each lengthened column, and the spin music has made way
    // for it.
    EXPECT_EQ(countOf(effectsPlayed(), "audio/drum_mode.mp3"), 1u);
    EXPECT_FALSE(engine::AudioEngine::getInstance()->isBackgroundMusicPlaying());
    ASSERT_TRUE(harness.runUntilStopped());
    // Lengthening moves the target but not the rule behind it: the three result rows still follow,
    // 54 + 3 = 57 shifts.
    EXPECT_EQ(scene->getRowsShifted(4), 54 + 3);
    EXPECT_TRUE(restedOnGrid(harness, 1));
}

// Two scatters count wherever they lie before the last reel, even within one reel. Two bonus
// symbols count only when a pay line joins them, and since a line crosses each reel in a single
// row, two in the same reel do not qualify.
TEST(ReelMotion, AnticipationNeedsTwoFeaturesBeforeTheLastColumn) {
    // Lines through rows 1 only: bonus symbols on rows 0 and 2 are joined by none.
    SchemeConfig middleOnly = *ConfigMan::getInstance()->getSlotConfig(kMachine3x5)->scheme;
    // A copy of the machine's scheme cut down to its first line. The assertion below makes sure
    // that this line is the middle row on all reels, on which the bonus cases depend.
    middleOnly.lines.resize(1);
    middleOnly.lineNumbers.resize(1);
    ASSERT_EQ(middleOnly.lines[0].rows, (std::vector<int32_t>{1, 1, 1, 1, 1}));
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> cells;  // (row from the bottom, reel)
        int symbol;
        bool middleLineOnly;
        bool quickStopFirst;
        bool expected;
    };
    // With the middle line alone, bonus symbols on row 1 of reels 0 and 2 are joined, those on
    // rows 0 and 2 are not. The case with both in one reel keeps the full set of lines, so the
    // reduced scheme cannot be what rules it out.
    const Case cases[] = {
        {"two scatters in reels 0 and 1", {{0, 0}, {2, 1}}, kSymbolScatter, false, false, true},
        {"two scatters in one reel", {{0, 2}, {2, 2}}, kSymbolScatter, false, false, true},
        {"one scatter", {{0, 0}}, kSymbolScatter, false, false, false},
        {"scatters in the last reel only", {{0, 4}, {1, 4}}, kSymbolScatter, false, false, false},
        {"bonus symbols on one line", {{1, 0}, {1, 2}}, kSymbolBonus, true, false, true},
        {"bonus symbols no line joins", {{0, 0}, {2, 1}}, kSymbolBonus, true, false, false},
        {"bonus symbols in one reel", {{0, 1}, {1, 1}}, kSymbolBonus, false, false, false},
        {"after a quick stop", {{0, 0}, {2, 1}}, kSymbolScatter, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SlotHarness harness(kMachine3x5, 9);
        SlotConfig* slot = ConfigMan::getInstance()->getSlotConfig(kMachine3x5);
        const SchemeConfig* builtIn = slot->scheme;
        if (c.middleLineOnly) slot->scheme = &middleOnly;
        SlotScene* scene = harness.start();
        ASSERT_NE(scene, nullptr);
        auto grid = plainGrid(3, 5);
        // The cases count rows from the bottom but the prepared grid lists them from the top, so
        // row 0 goes to grid[2] and row 2 to grid[0].
        for (const auto& cell : c.cells)
            grid[static_cast<size_t>(2 - cell.first)][static_cast<size_t>(cell.second)] = c.symbol;
        spinOnto(harness, grid);
        // The same two scatters as in the first case, but the press comes before the loop steps a
        // frame, and a quick stop keeps anticipation from starting.
        if (c.quickStopFirst) harness.tapSpinButton();
        bool anticipated = false;
        while (scene->isReelsInMotion()) {
            harness.tester().step();
            anticipated = anticipated || scene->isAnticipationOn();
        }
        EXPECT_EQ(anticipated, c.expected);
        EXPECT_TRUE(restedOnGrid(harness, 1));
        // The config object belongs to ConfigMan and the reduced scheme is a local of this test,
        // so the pointer goes back before the next case and before the local ends.
        slot->scheme = builtIn;
    }
}

TEST(ReelMotion, StopSoundsFollowTheMask) {
    SlotHarness harness(kMachine3x5, 2);
    SlotConfig* slot = ConfigMan::getInstance()->getSlotConfig(kMachine3x5);
    slot->stopSoundReelMask = 0b10011;  // reels 0, 1 and 4
    SlotScene* scene = harness.start();
    ASSERT_NE(scene, nullptr);
    auto grid = plainGrid(3, 5);
    grid[1][0] = kSymbolBonus;    // mask set: the feature sound
    grid[1][2] = kSymbolScatter;  // mask clear: the plain sound
    grid[0][4] = kSymbolScatter;  // the last reel: never anticipation, but its sound
    engine::AudioEngine::getInstance()->clearCalls();
    spinOnto(harness, grid);
    ASSERT_TRUE(harness.runUntilStopped());
    const auto played = effectsPlayed();
    // The feature sound needs both a set bit and a feature symbol: reel 0 with its bonus and reel
    // 4 with its scatter. Reel 1 has the bit but no feature, reel 2 a feature but no bit, and reel
    // 3 neither, which leaves three plain sounds.
    EXPECT_EQ(countOf(played, "audio/spin_stop2.mp3"), 2u);
    EXPECT_EQ(countOf(played, "audio/spin_stop.mp3"), 3u);
    // A bonus symbol and a scatter do not make a pair, and the second scatter lies in the last
    // reel, where it comes too late to count.
    EXPECT_FALSE(scene->isAnticipationOn());
    // A machine without anticipation plays no stop sound at all.
    slot->anticipationStartReel = -1;
    engine::AudioEngine::getInstance()->clearCalls();
    ASSERT_TRUE(harness.runUntilSpinEnabled());
    spinOnto(harness, grid);
    ASSERT_TRUE(harness.runUntilStopped());
    EXPECT_EQ(countOf(effectsPlayed(), "audio/spin_stop.mp3") + countOf(effectsPlayed(), "audio/spin_stop2.mp3"), 0u);
    // Both fields were changed on the config object that ConfigMan hands out, so they are set
    // again for whoever reads it next; 7 is the mask of reels 0, 1 and 2.
    slot->stopSoundReelMask = 7;
    slot->anticipationStartReel = 2;
}

// ---- quick stop ----------------------------------------------------------------------------

TEST(ReelMotion, QuickStopDuringAccelerationEndsWithinAFewRows) {
    struct Case {
        int machine;
        int furtherShifts;  // rows - 1 rows until the result enters, then rows
    };
    // Three rows give 2 + 3 = 5 further shifts, four rows give 3 + 4 = 7. The number is the same
    // for all reels of a machine: a quick stop drops the usual stagger from left to right.
    const Case cases[] = {{kMachine3x5, 5}, {kMachine3x3, 5}, {kMachine4x5, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE("machine " + std::to_string(c.machine));
        SlotHarness harness(c.machine, 4);
        SlotScene* scene = harness.start();
        ASSERT_NE(scene, nullptr);
        const SlotConfig& slot = *scene->getSlotConfig();
        spinOnto(harness, plainGrid(slot.rows, slot.reels));
        // One frame is enough to set the columns in motion and leaves them accelerating, the phase
        // this press is meant to cut short.
        harness.tester().step();
        ASSERT_EQ(scene->getSpinState(0), SlotScene::kSpinStateAccelerating);
        std::vector<int> atTap;
        for (int col = 0; col < slot.reels; ++col) atTap.push_back(scene->getRowsShifted(col));
        harness.tapSpinButton();
        EXPECT_TRUE(scene->isQuickStopRequested());
        // The press takes all columns out of acceleration together and puts them straight at the
        // steady speed, whatever speed they had reached.
        for (int col = 0; col < slot.reels; ++col) {
            EXPECT_EQ(scene->getSpinState(col), SlotScene::kSpinStateSteady);
            EXPECT_FLOAT_EQ(scene->getVelocity(col), -1000.0f);
        }
        // A second press while the reels run changes nothing.
        harness.tapSpinButton();
        ASSERT_TRUE(harness.runUntilStopped());
        for (int col = 0; col < slot.reels; ++col) {
            EXPECT_EQ(scene->getRowsShifted(col) - atTap[static_cast<size_t>(col)], c.furtherShifts) << "reel " << col;
        }
        EXPECT_TRUE(restedOnGrid(harness, 1));
    }
}

// A tall filler drawn just before a quick stop: its upper parts still enter
// before the result, so nothing of it is left over when the reels rest.
TEST(ReelMotion, QuickStopAfterATallFillerStopsOnTheGrid) {
    SlotHarness harness(kMachine3x5TallWild, 12);
    // With the draw limited to the wild and one ordinary symbol, tall wilds turn up often among
    // the filler, so each of the 20 spins can catch one entering.
    testsupport::drawOnly(kMachine3x5TallWild, {{kSymbolWild, 1}, {kOrdinary, 1}});
    SlotScene* scene = harness.start();
    ASSERT_NE(scene, nullptr);
    int caught = 0;
    for (int spin = 0; spin < 20; ++spin) {
        ASSERT_TRUE(harness.runUntilSpinEnabled());
        spinOnto(harness, plainGrid(3, 5));
        // Wait for a three-row wild to enter the last reel at the top, its two parts to come.
        while (scene->isReelsInMotion() && scene->getFeed(4).size() != 2) harness.tester().step();
        // The wait ended because the feed held two parts, not because the spin was over.
        ASSERT_TRUE(scene->isReelsInMotion());
        const int shiftedAtTap = scene->getRowsShifted(4);
        harness.tapSpinButton();
        // The target counted from the press is three rows away, which leaves room for the two
        // parts still in the feed to enter ahead of the result.
        EXPECT_EQ(scene->getStopTarget(4), shiftedAtTap + 3);
        ++caught;
        while (scene->isReelsInMotion()) {
            harness.tester().step();
            // Its parts are all in before the first result row enters.
            const SlotScene::SpinState state = scene->getSpinState(4);
            // From the target on, the entering rows belong to the result. A part still in the feed
            // at that point would have no row left to come in on, and the wild would be cut off.
            if (state == SlotScene::kSpinStateSteady && scene->getRowsShifted(4) >= scene->getStopTarget(4)) {
                EXPECT_TRUE(scene->getFeed(4).empty());
            }
        }
        ASSERT_TRUE(restedOnGrid(harness, spin + 1)) << "spin " << spin;
    }
    EXPECT_EQ(caught, 20);
}

// ---- the rings -----------------------------------------------------------------------------

TEST(ReelRings, AFirstVisitShowsARandomGridWithItsTallSymbols) {
    SlotHarness harness(kMachine3x5TallWild, 21);
    // A zero in the first cell marks a machine without a grid yet; building the scene fills it, so
    // the same cell is non-zero afterwards.
    ASSERT_EQ(Game::getInstance()->reelSymbols[0], 0);
    SlotScene* scene = harness.start();
    ASSERT_NE(scene, nullptr);
    EXPECT_NE(Game::getInstance()->reelSymbols[0], 0);
    EXPECT_TRUE(testsupport::reelsShowGrid(*scene));
}

TEST(ReelRings, ATallSymbolOnTheTopRowLeavesWithItsLastPart) {
    SlotHarness harness(kMachine3x5TallWild, 22);
    // The rows are given from the top, so the wild's base lies on the highest visible row of reel
    // 0 and its other parts reach above the reels.
    setGrid({{kSymbolWild, kOrdinary, kOrdinary, kOrdinary, kOrdinary},
             {kOrdinary + 1, kOrdinary + 1, kOrdinary + 1, kOrdinary + 1, kOrdinary + 1},
             {kOrdinary + 2, kOrdinary + 2, kOrdinary + 2, kOrdinary + 2, kOrdinary + 2}});
    // The stored grid runs from the bottom row up, with a cell at row * 5 + reel. Row 2 is the top
    // visible row here, so rows 3 and 4 hold what lies above it.
    std::vector<int>& grid = Game::getInstance()->reelSymbols;
    grid[3 * 5 + 0] = -kSymbolWild;  // the wild's parts above the reels
    grid[4 * 5 + 0] = -kSymbolWild;
    SlotScene* scene = harness.start();
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(testsupport::reelsShowGrid(*scene));
    engine::Sprite* wild = scene->getActiveSymbol(2, 0).sprite;
    // The ring has one row above the three visible ones. The wild's first part sits there and
    // shares the sprite of the base; the second part finds no place in the ring and waits in the
    // feed.
    EXPECT_EQ(scene->getActiveSymbol(3, 0).sprite, wild);
    EXPECT_EQ(scene->getFeed(0), (std::deque<int>{-kSymbolWild}));
    // Keeps the sprite alive after the reels let go of it, so that its parent can still be read;
    // the release() below ends this.
    wild->retain();
    spinOnto(harness, plainGrid(3, 5));
    // Its base and two parts pass through the ring (the second part enters
    // from the feed at the first shift); it stays on screen until the last
    // part is replaced, five rows on.
    while (scene->getRowsShifted(0) < 5) {
        EXPECT_EQ(wild->getParent(), scene->getSymbolLayer()) << "after " << scene->getRowsShifted(0) << " rows";
        harness.tester().step();
    }
    // Three shifts take the base from row 2 out at the bottom, and each of the two parts above it
    // needs one more: 3 + 2 = 5.
    EXPECT_EQ(wild->getParent(), nullptr);
    wild->release();
    ASSERT_TRUE(harness.runUntilStopped());
    EXPECT_TRUE(restedOnGrid(harness, 1));
}

// ---- touch ---------------------------------------------------------------------------------

TEST(SlotSwipe, OnlyADownwardSwipeOnTheReelsSpins) {
    struct Case {
        const char* name;
        engine::Vec2 from;
        engine::Vec2 to;
        bool spinEnabled;
        bool spins;
    };
    // The y axis points up, so 250 to 120 is a downward drag, and y 60 lies under the reels, which
    // begin at 68. As much sideways as down, 100 and 100, still spins; 200 sideways and 100 down
    // does not.
    const Case cases[] = {
        {"downward on the reels", {240, 250}, {240, 120}, true, true},
        {"downward and a little sideways", {200, 250}, {300, 150}, true, true},
        {"starting below the reels", {240, 60}, {240, 10}, true, false},
        {"upward", {240, 120}, {240, 250}, true, false},
        {"sideways", {100, 150}, {400, 150}, true, false},
        {"more sideways than down", {100, 250}, {300, 150}, true, false},
        {"while spin is disabled", {240, 250}, {240, 120}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SlotHarness harness(kMachine3x5, 3);
        SlotScene* scene = harness.start();
        ASSERT_NE(scene, nullptr);
        scene->enableSpin(c.spinEnabled);
        const int64_t coins = Game::getInstance()->coins;
        harness.tester().drag(c.from, c.to, 4);
        EXPECT_EQ(scene->isReelsInMotion(), c.spins);
        // The coins show whether a bet was taken: a drag that starts the reels costs something,
        // and a refused one must leave the balance alone.
        EXPECT_EQ(Game::getInstance()->coins != coins, c.spins);
    }
}

// The points are those of a drag that does spin. The cancel ends the gesture, and the end that
// arrives after it must not complete the swipe.
TEST(SlotSwipe, ACancelledTouchDoesNotSpin) {
    SlotHarness harness(kMachine3x5, 3);
    SlotScene* scene = harness.start();
    ASSERT_NE(scene, nullptr);
    harness.tester().touchBegan({240, 250});
    harness.tester().touchCancelled({240, 120});
    harness.tester().touchEnded({240, 120});
    EXPECT_FALSE(scene->isReelsInMotion());
}

// ---- the hand-over and the lifecycle --------------------------------------------------------

TEST(SlotSpinEnd, TheLastColumnToStopAsksForTheFirstResult) {
    SlotHarness harness(kMachine3x5, 8);
    SlotScene* scene = harness.start();
    ASSERT_NE(scene, nullptr);
    spinOnto(harness, plainGrid(3, 5));
    testsupport::EventJournal journal({kEventTypeShowBetResults});
    EXPECT_EQ(engine::AudioEngine::getInstance()->getBackgroundMusicPath(), "audio/spin_bg.mp3");
    while (scene->getSpinState(4) != SlotScene::kSpinStateStopped) {
        // Reels 0 to 3 come to rest while this loop runs, and none of their stops may ask for a
        // result.
        EXPECT_TRUE(journal.names.empty());
        harness.tester().step();
    }
    // No frame passes between the last stop and this check, so the request, the end of the motion
    // and the silence all belong to the frame in which reel 4 stops.
    EXPECT_EQ(journal.names.size(), 1u);
    EXPECT_FALSE(scene->isReelsInMotion());
    EXPECT_FALSE(engine::AudioEngine::getInstance()->isBackgroundMusicPlaying());
    EXPECT_TRUE(engine::AudioEngine::getInstance()->getActiveEffects().empty());
}

TEST(SlotLifecycle, ThemeSoundAfterEnteringAndSilenceAfterLeaving) {
    SlotHarness harness(kMachine3x5, 8);
    engine::AudioEngine::getInstance()->clearCalls();
    SlotScene* scene = harness.start();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(countOf(effectsPlayed(), "audio/pirate_bg.mp3"), 1u);
    harness.swipe();
    harness.tester().step(10);
    EXPECT_TRUE(engine::AudioEngine::getInstance()->isBackgroundMusicPlaying());
    // The player leaves during the spin.
    LogicMan::getInstance()->returnLobby();
    // Time for the change of scene to finish. The harness then has no slot scene to give, because
    // the lobby is running.
    harness.tester().advance(0.7);
    EXPECT_EQ(harness.scene(), nullptr);
    // The spin's music stopped; what plays now is the lobby's own.
    EXPECT_EQ(engine::AudioEngine::getInstance()->getBackgroundMusicPath(), "audio/lobby_bg.mp3");
    EXPECT_TRUE(engine::AudioEngine::getInstance()->getActiveEffects().empty());
    // The scene is gone and heard nothing more: the game's events reach no one.
    EXPECT_FALSE(EventMan::getInstance()->hasEventListener(kEventTypeTotalBetChanged));
    // Sent on purpose with the scene gone: a handler still registered for it would be called on a
    // destroyed object.
    EventMan::getInstance()->dispatchEvent(kEventTypeFreeSpinStart);
    // Back in the machine: the new scene is built from Game.
    LogicMan::getInstance()->enterSlot(kMachine3x5);
    harness.tester().advance(0.7);
    ASSERT_NE(harness.scene(), nullptr);
    EXPECT_TRUE(testsupport::reelsShowGrid(*harness.scene()));
}

// ---- bad input -----------------------------------------------------------------------------

TEST(SlotBadInput, AGridOrMachineThatDoesNotFitBuildsNoScene) {
    struct Case {
        const char* name;
        // A plain function pointer is enough, as the lambdas below capture nothing and reach the
        // state through the singletons.
        void (*spoil)();
        const char* logged;
    };
    const Case cases[] = {
        {"a symbol the machine lacks", [] { Game::getInstance()->reelSymbols[4] = 999; }, "has no symbol 999"},
        {"a part without its base", [] { Game::getInstance()->reelSymbols[0] = -kSymbolWild; }, "has no base below"},
        {"a grid of another size", [] { Game::getInstance()->reelSymbols.resize(9); }, "has a grid of 9 cells"},
        {"no reel layout", [] { Game::getInstance()->curSlotConfig->scheme = nullptr; }, "has no reel layout"},
        {"no machine", [] { Game::getInstance()->curSlotConfig = nullptr; }, "no machine is current"},
    };
    // Remembered before the loop, because one of the cases sets the scheme to null.
    const SchemeConfig* builtIn = ConfigMan::getInstance()->getSlotConfig(kMachine3x5)->scheme;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SlotHarness harness(kMachine3x5, 1);
        // A complete random grid comes first, so that what spoil() changes is the one reason for
        // the refusal.
        Game::getInstance()->genRandomResult();
        c.spoil();
        engine::testing::LogCapture log;
        EXPECT_EQ(SlotScene::scene(), nullptr);
        EXPECT_TRUE(log.contains(c.logged));
        EXPECT_TRUE(log.contains("error:SlotScene::init"));
        // A scene that gives up during init must leave no listener behind, or the next bet event
        // would reach an object that nobody was ever given.
        EXPECT_FALSE(EventMan::getInstance()->hasEventListener(kEventTypeTotalBetChanged));
        ConfigMan::getInstance()->getSlotConfig(kMachine3x5)->scheme = builtIn;
    }
}

TEST(SlotBadInput, AMachineThatCannotBeShownLeavesTheLobbyInPlace) {
    SlotHarness harness(kMachine3x5, 1);
    harness.tester().runScene(LobbyScene::scene());
    Game* game = Game::getInstance();
    // No machine is current at the start, so finding -1 again at the end shows that the refused
    // entry left the choice alone.
    game->setCurSlotId(-1);
    SlotConfig* slot = ConfigMan::getInstance()->getSlotConfig(kMachine3x5);
    const SchemeConfig* builtIn = slot->scheme;
    slot->scheme = nullptr;
    engine::testing::LogCapture log;
    testsupport::EventJournal journal({kEventTypeEnterSlot});
    LogicMan::getInstance()->enterSlot(kMachine3x5);
    // As long as the other tests allow for a change of scene, so a late replacement of the lobby
    // would still be noticed.
    harness.tester().advance(0.7);
    EXPECT_EQ(game->curSlotId, -1);
    EXPECT_EQ(harness.scene(), nullptr);
    EXPECT_TRUE(journal.names.empty());
    EXPECT_TRUE(log.contains("error:LogicMan::enterSlot"));
    EXPECT_NE(engine::testing::NodeFinder::findByClass<LobbyScene>(harness.tester().runningScene()), nullptr);
    // The scheme was cleared on the object that ConfigMan hands out, so it is put back for whoever
    // enters this machine next.
    slot->scheme = builtIn;
}

}  // namespace
