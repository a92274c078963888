/*
 * Spins slot machines with forced reels, fixed seeds and hand-set tuning, and checks the grids,
 * wins and random draws that come out. SetUp reseeds the shared generator, installs tuning and
 * player state in the ConfigMan and Game singletons and then switches the special symbols off, so
 * a test turns on just what it needs before it calls spinOnce. forced narrows a machine to known
 * columns, which makes results computable by hand. Other tests recompute draws with plainDraw on a
 * second generator with the same seed, and the last one folds 900 spins into one hash.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <vector>

#include "engine/testing/LogCapture.h"
#include "kzq/core/MTRandom.h"
#include "kzq/core/Random.h"
#include "logic/ConfigMan.h"
#include "logic/Game.h"
#include "support/SpinFixture.h"

namespace {

constexpr int kW = kSymbolWild;
// The order of the ids matters too: weight tables are std::maps, so the walk meets kA, then kB,
// then kC, and a refused symbol hands its draw to the next higher id in the table, wrapping to the
// lowest.
constexpr int kA = 1000;
constexpr int kB = 1001;
constexpr int kC = 1002;

// Everything one call of SlotConfig::spin produces.
struct SpinResult {
    // Row by row from the bottom, slot.reels cells to a row, with twice as many rows as the
    // window. A positive value is the lowest cell of a symbol, a negated id marks a cell covered
    // by a tall symbol, and 0 is an empty cell.
    std::vector<int> grid;
    int winMultiple = 0;
    // Zero-based line index to the length of the run, not to its pay. A line that wins nothing has
    // no entry.
    std::map<int, int> lineWins;
    // Counted per line, so a cell shared by several lines counts several times: three full bonus
    // columns on 25 lines give 25 * 3 = 75 from only 9 cells.
    int bonusSymbolCount = 0;
    // Zero-based line index to the reels on which that line meets a bonus symbol.
    std::map<int, std::vector<int>> bonusLines;
    int wonFreeSpins = 0;
    std::vector<GridCell> scatterCells;
    // Cells are (row, reel) pairs; the tests take (-1, -1) to mean that no such symbol was placed.
    GridCell jackpotCell;
    GridCell jigsawCell;
    std::vector<GridCell> flameCells;
    std::vector<GridCell> expCells;
};

// A new SpinResult per call means that nothing can carry over from an earlier spin through the
// output arguments.
SpinResult spinOnce(const SlotConfig& slot, int lineCount, const std::set<int>& excluded = {}, int group = 0) {
    SpinResult r;
    slot.spin(group, lineCount, r.grid, r.winMultiple, r.lineWins, r.bonusSymbolCount, r.bonusLines, r.wonFreeSpins,
              r.scatterCells, r.jackpotCell, r.jigsawCell, r.flameCells, r.expCells, excluded);
    return r;
}

int cell(const SlotConfig& slot, const std::vector<int>& grid, int row, int reel) {
    // Row 2, reel 3 on five reels is index 2 * 5 + 3 = 13. at() throws on an index outside the
    // grid, so a wrong grid size shows up as a failed test and not as a stray read.
    return grid.at(static_cast<size_t>(row * slot.reels + reel));
}

// Counts symbols rather than cells: covered cells are negative and drop out, so a two-row symbol
// counts once. The loop stops after rows * reels cells (15 of 30 on a 3 x 5 machine), which leaves
// out the rows above the window.
int countInWindow(const SlotConfig& slot, const std::vector<int>& grid, bool (*matches)(int)) {
    int n = 0;
    for (int i = 0; i < slot.rows * slot.reels; ++i)
        n += grid[static_cast<size_t>(i)] > 0 && matches(grid[static_cast<size_t>(i)]) ? 1 : 0;
    return n;
}

class SpinEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        kzq::Random::seed(12345);
        testsupport::installSpinTuning();
        testsupport::resetSpinPlayer();
        // Has to follow installSpinTuning, because it overrides single fields of the tuning; in
        // the other order the installed values could switch features back on.
        noFeatures();
    }

    // No special symbol is planted (each candidate still draws its word).
    static void noFeatures() {
        ConfigMan* config = ConfigMan::getInstance();
        config->flameSymbolProb = 0;
        config->jackpotSymbolProb = 0;
        config->jigsawRequiredSpins = 1000000;
        // The index into this list is the number of experience symbols, so a single entry leaves
        // zero as the only possible outcome.
        config->expSymbolProbs = {1};
    }

    // A copy of a built-in machine whose reel c can only show columns[c]
    // (further symbols may be allowed with weight 0, for redraws).
    static SlotConfig forced(int machineId, const std::vector<int>& columns, const std::map<int, uint8_t>& spare = {}) {
        SlotConfig slot = *ConfigMan::getInstance()->getSlotConfig(machineId);
        std::map<int32_t, uint32_t> weights;
        // All masks are cleared first, so a reel accepts only the symbols added below. This works
        // on a copy; the machine held by ConfigMan keeps its masks.
        for (auto& [id, symbol] : slot.symbols) symbol.reelMask = 0;
        for (size_t reel = 0; reel < columns.size(); ++reel) {
            // Masks are OR-ed because one symbol may serve several reels: {kA, kB, kA, kB, kA}
            // gives kA the mask 0x15 (reels 0, 2, 4) and kB 0x0A (reels 1, 3).
            slot.symbols.at(columns[reel]).reelMask |= static_cast<uint8_t>(1U << reel);
            // The weight only has to be above zero. When the walk lands on a symbol that this reel
            // refuses, the cyclic step moves on until it finds one the reel accepts.
            weights[columns[reel]] = 1;
        }
        for (const auto& [id, mask] : spare) {
            slot.symbols.at(id).reelMask |= mask;
            // emplace keeps the weight 1 of an id that is also a column. The walk itself cannot
            // land on a weight of 0 while the total is positive, so a spare appears only through
            // the step past a refused or excluded symbol.
            weights.emplace(id, 0);
        }
        slot.symbolProbs = {weights};
        return slot;
    }

    static void setPays(SlotConfig& slot, int id, std::map<int32_t, int32_t> pays) {
        slot.symbols.at(id).payTable = std::move(pays);
        // The pay table has changed, so the tables derived from the configuration are rebuilt
        // before the next spin.
        slot.rebuildSpinTables();
    }
};

TEST_F(SpinEngineTest, GridHoldsTwiceTheWindowAndTallWildsRiseAboveIt) {
    const SlotConfig pirate = forced(1, {kW, kA, kA, kA, kA});
    const SpinResult r = spinOnce(pirate, 25);
    ASSERT_EQ(r.grid.size(), 30u);
    // A two-row wild in rows 0 and 2; the one in the top row covers row 3.
    const int expected[6] = {kW, -kW, kW, -kW, 0, 0};
    for (int row = 0; row < 6; ++row) EXPECT_EQ(cell(pirate, r.grid, row, 0), expected[row]) << "row " << row;
    for (int row = 3; row < 6; ++row) EXPECT_EQ(cell(pirate, r.grid, row, 1), 0);

    const SlotConfig sea = forced(2, {kW, kA, kA, kA, kA});  // 4 x 5, three-row wild
    const SpinResult s = spinOnce(sea, 50);
    ASSERT_EQ(s.grid.size(), 40u);
    // The wild in row 0 covers rows 1 and 2, so row 3 is the next cell to be drawn. The wild there
    // rises over rows 4 and 5, outside the four-row window, which is why the grid needs the upper
    // half.
    const int expectedSea[8] = {kW, -kW, -kW, kW, -kW, -kW, 0, 0};
    for (int row = 0; row < 8; ++row) EXPECT_EQ(cell(sea, s.grid, row, 0), expectedSea[row]) << "row " << row;

    const SlotConfig christmas = forced(4, {kW, kA, kA, kA, kA});  // the wild fills the window
    const SpinResult c = spinOnce(christmas, 25);
    const int expectedChristmas[6] = {kW, -kW, -kW, 0, 0, 0};
    for (int row = 0; row < 6; ++row) EXPECT_EQ(cell(christmas, c.grid, row, 0), expectedChristmas[row]);
}

// Every cell of a reel shows the same symbol, so the expected run does not depend on the rows the
// line crosses. A wild may be met at a covered cell, stored as -kW, and must count there like the
// wild itself.
TEST_F(SpinEngineTest, LineRuns) {
    struct Case {
        std::vector<int> columns;
        int length;  // 0: the line wins nothing
        int multiplier;
    };
    // Pays: A {2: 1, 3: 5, 4: 20, 5: 100}, B {3: 4}, wild {2: 2, 3: 10, 4: 40, 5: 150}.
    const Case cases[] = {
        {{kW, kW, kA, kA, kB}, 4, 20 + 2},       // symbol part plus wild part
        {{kW, kW, kW, kW, kW}, 5, 150},          // wilds alone pay the wild table
        {{kA, kW, kA, kW, kB}, 4, 20 + 2},       // wilds counted wherever they stand
        {{kA, kA, kSymbolBonus, kA, kA}, 2, 1},  // a bonus symbol ends the run
        {{kSymbolBonus, kA, kA, kA, kA}, 0, 0},  // and cannot start one
        {{kSymbolScatter, kA, kA, kA, kA}, 0, 0},
        {{kA, kB, kA, kA, kA}, 0, 0},  // a run of 1 pays nothing here
        {{kB, kB, kB, kB, kC}, 4, 4},  // floor lookup: B pays at key 3
        {{kC, kW, kW, kC, kC}, 5, 2},  // C pays nothing; the wild part still counts
    };
    for (const Case& c : cases) {
        SlotConfig slot = forced(1, c.columns);
        setPays(slot, kA, {{2, 1}, {3, 5}, {4, 20}, {5, 100}});
        setPays(slot, kB, {{3, 4}});
        setPays(slot, kC, {});
        setPays(slot, kW, {{2, 2}, {3, 10}, {4, 40}, {5, 150}});
        // A scatter column puts three scatters in the window; with an empty table they win no free
        // spins that could affect the line cases.
        setPays(slot, kSymbolScatter, {});
        const SpinResult r = spinOnce(slot, 1);
        EXPECT_EQ(r.winMultiple, c.multiplier) << "case with length " << c.length;
        if (c.length == 0) {
            EXPECT_TRUE(r.lineWins.empty());
        } else {
            ASSERT_EQ(r.lineWins.size(), 1u);
            // The length is that of the run, not the pay key used: four B are reported as 4
            // although they pay at key 3.
            EXPECT_EQ(r.lineWins.at(0), c.length);
        }
    }
}

TEST_F(SpinEngineTest, ScattersPayFreeSpinsAtTheFloorKey) {
    const std::map<int32_t, int32_t> table = {{3, 10}, {4, 15}, {5, 20}};
    struct Case {
        int n;
        int32_t spins;
    };
    const Case cases[] = {{0, 0}, {2, 0}, {3, 10}, {4, 15}, {5, 20}, {6, 20}, {15, 20}};
    // The largest key not above n decides: 6 falls back to key 5 and pays 20, while 2 lies below
    // the smallest key and pays nothing.
    for (const Case& c : cases) EXPECT_EQ(lookupPay(table, c.n), c.spins) << c.n;
    EXPECT_EQ(lookupPay({}, 4), 0);

    SlotConfig slot = forced(1, {kSymbolScatter, kSymbolScatter, kSymbolScatter, kSymbolScatter, kSymbolScatter});
    setPays(slot, kSymbolScatter, table);
    const SpinResult r = spinOnce(slot, 25);
    EXPECT_EQ(r.wonFreeSpins, 20);
    EXPECT_EQ(r.scatterCells.size(), 15u);
    EXPECT_EQ(r.scatterCells.front(), GridCell(0, 0));  // scan order: bottom row first
    EXPECT_EQ(r.scatterCells.back(), GridCell(2, 4));
}

TEST_F(SpinEngineTest, FlameModeLeavesOneScatterFewerThanPays) {
    Game::getInstance()->flameMode = true;
    // Scatter has the only positive weight, so the first fill is 15 scatters. kA has weight 0 but
    // is allowed on all five reels, so a redraw that leaves out scatters has a symbol to land on.
    SlotConfig slot = forced(1, std::vector<int>(5, kSymbolScatter), {{kA, 0x1F}});
    setPays(slot, kSymbolScatter, {{3, 10}, {4, 15}, {5, 20}});
    const SpinResult r = spinOnce(slot, 25);
    EXPECT_EQ(r.wonFreeSpins, 0);
    EXPECT_TRUE(r.scatterCells.empty());
    // 15 scatters: the first 13 in scan order are redrawn, the last two stay.
    int scatters = 0;
    for (int i = 0; i < 15; ++i) scatters += std::abs(r.grid[static_cast<size_t>(i)]) == kSymbolScatter ? 1 : 0;
    EXPECT_EQ(scatters, 2);
    // The smallest paying count is 3, so 2 scatters may stay and 15 - 2 = 13 must go. Index 12,
    // the thirteenth cell, is row 2, reel 2, so the survivors are reels 3 and 4 of the top row.
    EXPECT_EQ(cell(slot, r.grid, 2, 3), kSymbolScatter);
    EXPECT_EQ(cell(slot, r.grid, 2, 4), kSymbolScatter);
    EXPECT_EQ(cell(slot, r.grid, 2, 2), kA);
}

TEST_F(SpinEngineTest, WinningFreeSpinsHidesTheFlames) {
    ConfigMan::getInstance()->flameSymbolProb = 1000;
    SlotConfig slot = forced(1, std::vector<int>(5, kSymbolScatter), {{kA, 0x1F}, {kSymbolFlame, 0x1F}});
    setPays(slot, kSymbolScatter, {{3, 10}, {4, 15}, {5, 20}});
    const SpinResult r = spinOnce(slot, 25);
    // The 14 scatters left after planting still pay at key 5.
    EXPECT_EQ(r.wonFreeSpins, 20);
    EXPECT_EQ(r.scatterCells.size(), 14u);  // the planted flame took one cell
    EXPECT_TRUE(r.flameCells.empty());
    for (int i = 0; i < 15; ++i) EXPECT_NE(r.grid[static_cast<size_t>(i)], kSymbolFlame);

    // Without free spins the flame stays and is reported.
    setPays(slot, kSymbolScatter, {});
    const SpinResult plain = spinOnce(slot, 25);
    EXPECT_EQ(plain.flameCells.size(), 1u);
}

TEST_F(SpinEngineTest, BonusLinesNeedThreeBonusSymbolsOnAPlayedLine) {
    const SlotConfig three = forced(1, {kSymbolBonus, kA, kSymbolBonus, kB, kSymbolBonus});
    SpinResult r = spinOnce(three, 25);
    EXPECT_EQ(r.bonusLines.size(), 25u);
    // A line crosses each reel once, so with bonus symbols on three whole columns each line holds
    // exactly three of them, whatever rows it takes.
    EXPECT_EQ(r.bonusSymbolCount, 75);
    EXPECT_EQ(r.bonusLines.at(0), (std::vector<int>{0, 2, 4}));
    r = spinOnce(three, 2);  // bonus symbols on unplayed lines count for nothing
    EXPECT_EQ(r.bonusLines.size(), 2u);
    EXPECT_EQ(r.bonusSymbolCount, 6);

    const SlotConfig two = forced(1, {kSymbolBonus, kA, kSymbolBonus, kB, kB});
    r = spinOnce(two, 25);
    EXPECT_TRUE(r.bonusLines.empty());
    // Two bonus symbols per line stay below the minimum, and such lines add nothing to the count
    // even though the symbols are in the window.
    EXPECT_EQ(r.bonusSymbolCount, 0);
}

TEST_F(SpinEngineTest, FlameModeBreaksBonusLines) {
    Game::getInstance()->flameMode = true;
    const SlotConfig slot = forced(1, {kSymbolBonus, kSymbolBonus, kSymbolBonus, kSymbolBonus, kB}, {{kA, 0x1F}});
    const SpinResult r = spinOnce(slot, 25);
    EXPECT_TRUE(r.bonusLines.empty());
    EXPECT_EQ(r.bonusSymbolCount, 0);
    // Line 1 (the middle row) kept its last two bonus symbols; later lines read the redrawn grid.
    EXPECT_EQ(cell(slot, r.grid, 1, 0), kA);
    EXPECT_EQ(cell(slot, r.grid, 1, 1), kA);
    EXPECT_EQ(cell(slot, r.grid, 1, 2), kSymbolBonus);
    EXPECT_EQ(cell(slot, r.grid, 1, 3), kSymbolBonus);
    // The limit is two rather than exactly two: lines share cells, so a redraw made for one line
    // can also take bonus symbols away from another.
    for (int line = 0; line < 25; ++line) {
        const auto& rows = slot.scheme->lines[static_cast<size_t>(line)].rows;
        int bonus = 0;
        for (int reel = 0; reel < 5; ++reel)
            bonus += cell(slot, r.grid, rows[static_cast<size_t>(reel)], reel) == kSymbolBonus;
        EXPECT_LE(bonus, 2) << "line " << line + 1;
    }
}

TEST_F(SpinEngineTest, AtMostOneLetterAndOnePieceSurviveTheDraw) {
    SlotConfig slot = *ConfigMan::getInstance()->getSlotConfig(1);
    // Letters and the piece hold 90 of the 110 weight units, so a plain fill of 15 cells would
    // almost surely contain duplicates. Letters 1 and 2 count together towards the single letter
    // allowed.
    slot.symbolProbs = {{{1, 30}, {2, 30}, {7, 30}, {kA, 10}, {kB, 10}}};
    for (int i = 0; i < 300; ++i) {
        std::vector<int> grid;
        slot.genSymbols(0, grid, {});
        EXPECT_LE(countInWindow(slot, grid, &isJackpotSymbol), 1);
        EXPECT_LE(countInWindow(slot, grid, [](int id) { return id == kSymbolJigsaw; }), 1);
    }
}

// Bit (letter - 1) of the flag marks a lit letter: 27 is binary 11011, so letter 3 is missing.
// Weights apply only when exactly one letter is missing, so 31, 0 and 7 give false. Weighted
// results add up to 10000, for example 1000 + 4 * 2250 or 3000 + 4 * 1750. Cases at 10, 11, 20 and
// 21 spins pin the edges of the bands, and 5000 shows that the last band has no upper end.
TEST_F(SpinEngineTest, JackpotLetterWeightsFollowSpinsSinceTheFirstLetter) {
    Game* game = Game::getInstance();
    const SlotConfig& slot = *ConfigMan::getInstance()->getSlotConfig(1);
    struct Case {
        int flag;
        int64_t spins;
        bool weighted;
        int missing;
        uint32_t missingWeight;
        uint32_t otherWeight;
    };
    const Case cases[] = {
        {30, 0, true, 1, 1000, 2250},  {29, 10, true, 2, 1000, 2250}, {27, 11, true, 3, 3000, 1750},
        {23, 20, true, 4, 3000, 1750}, {15, 21, true, 5, 10000, 0},   {30, 50, true, 1, 10000, 0},
        {30, 5000, true, 1, 10000, 0}, {31, 0, false, 0, 0, 0},       {0, 0, false, 0, 0, 0},
        {7, 30, false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        game->jackpotFlag = c.flag;
        game->spinsSinceFirstJackpotSymbol = c.spins;
        uint32_t weights[5] = {};
        ASSERT_EQ(slot.jackpotLetterWeights(weights), c.weighted) << "flag " << c.flag;
        if (!c.weighted) continue;
        for (int letter = 1; letter <= 5; ++letter) {
            EXPECT_EQ(weights[letter - 1], letter == c.missing ? c.missingWeight : c.otherWeight)
                << "flag " << c.flag << " spins " << c.spins << " letter " << letter;
        }
    }
}

TEST_F(SpinEngineTest, PlantedLetterComesFromTheWeights) {
    ConfigMan::getInstance()->jackpotSymbolProb = 1000;
    const SlotConfig slot = forced(1, {kA, kB, kA, kB, kA});
    Game* game = Game::getInstance();
    game->jackpotFlag = 27;  // letter 3 missing
    // Past 20 spins the missing letter has the full weight of 10000 and the others 0, so each of
    // the 50 spins must plant letter 3.
    game->spinsSinceFirstJackpotSymbol = 30;
    for (int i = 0; i < 50; ++i) {
        const SpinResult r = spinOnce(slot, 25);
        ASSERT_NE(r.jackpotCell, GridCell(-1, -1));
        EXPECT_EQ(cell(slot, r.grid, r.jackpotCell.first, r.jackpotCell.second), 3);
    }
    game->jackpotFlag = 31;  // all lit: uniform
    int counts[6] = {};
    for (int i = 0; i < 5000; ++i) {
        const SpinResult r = spinOnce(slot, 25);
        ++counts[cell(slot, r.grid, r.jackpotCell.first, r.jackpotCell.second)];
    }
    // 5000 spins over five letters give 1000 each with a standard deviation of about 28, so a
    // margin of 150 is more than five deviations.
    for (int letter = 1; letter <= 5; ++letter) EXPECT_NEAR(counts[letter], 1000, 150) << letter;
}

TEST_F(SpinEngineTest, ExcludedSymbolsAreNeitherDrawnNorPlanted) {
    ConfigMan* config = ConfigMan::getInstance();
    config->flameSymbolProb = 1000;
    config->jigsawRequiredSpins = 1;
    SlotConfig slot = *config->getSlotConfig(1);
    // The excluded ids also carry most of the draw weight, so the test covers the ordinary fill as
    // well as planting. Flame is planted at full probability and the jigsaw target is as short as
    // allowed.
    slot.symbolProbs = {{{6, 50}, {7, 50}, {kA, 10}, {kB, 10}}};
    for (int i = 0; i < 100; ++i) {
        SpinResult r = spinOnce(slot, 25, {6});
        for (int v : r.grid) EXPECT_NE(v, kSymbolFlame);
        EXPECT_TRUE(r.flameCells.empty());
        r = spinOnce(slot, 25, {6, 7});
        for (int v : r.grid) {
            EXPECT_NE(v, kSymbolFlame);
            EXPECT_NE(v, kSymbolJigsaw);
        }
    }
}

TEST_F(SpinEngineTest, ShortJigsawTargetAlwaysPlantsAPiece) {
    ConfigMan::getInstance()->jigsawRequiredSpins = 12;  // threshold 1000
    const SlotConfig slot = forced(1, {kA, kB, kA, kB, kA});
    for (int i = 0; i < 100; ++i) EXPECT_NE(spinOnce(slot, 25).jigsawCell, GridCell(-1, -1));
}

TEST_F(SpinEngineTest, ExperienceSymbolCountsFollowTheirWeights) {
    ConfigMan::getInstance()->expSymbolProbs = {90, 8, 2};
    const SlotConfig slot = forced(1, {kA, kB, kA, kB, kA});
    int counts[3] = {};
    constexpr int kSpins = 20000;
    for (int i = 0; i < kSpins; ++i) {
        const size_t n = spinOnce(slot, 25).expCells.size();
        ASSERT_LE(n, 2u);
        ++counts[n];
    }
    // Expected are 18000, 1600 and 400 spins with margins of 200, 160 and 80. Each margin is a
    // little over four standard deviations.
    EXPECT_NEAR(counts[0], kSpins * 0.90, kSpins * 0.01);
    EXPECT_NEAR(counts[1], kSpins * 0.08, kSpins * 0.008);
    EXPECT_NEAR(counts[2], kSpins * 0.02, kSpins * 0.004);
}

// One word per drawn cell, one per planting candidate that is not excluded.
TEST_F(SpinEngineTest, EachCandidateDrawsOneWordUnlessExcluded) {
    const SlotConfig slot = forced(1, {kA, kB, kA, kB, kA});
    struct Case {
        std::set<int> excluded;
        uint64_t words;
    };
    // 15 cells plus four candidates make 19 words. A candidate that is switched off by its
    // probability still draws, whereas an excluded one does not, so each of the ids 6, 1, 7 and 8
    // takes one word away.
    const Case cases[] = {{{}, 15 + 4}, {{6}, 15 + 3}, {{6, 1}, 15 + 2}, {{6, 1, 7, 8}, 15}};
    for (const Case& c : cases) {
        const uint64_t before = kzq::Random::wordsDrawn();
        spinOnce(slot, 25, c.excluded);
        EXPECT_EQ(kzq::Random::wordsDrawn() - before, c.words) << c.excluded.size();
    }
    // A tall wild covers the cell above it: that cell draws nothing.
    const SlotConfig wilds = forced(1, {kW, kB, kA, kB, kA});
    const uint64_t before = kzq::Random::wordsDrawn();
    spinOnce(wilds, 25, {6, 1, 7, 8});
    // On reel 0 the wild in row 0 covers row 1, and row 2 draws again: 2 words there plus 4 * 3 on
    // the other reels make 14.
    EXPECT_EQ(kzq::Random::wordsDrawn() - before, 14u);
}

TEST_F(SpinEngineTest, PlantingNeedsACellOfTheSameHeight) {
    const SlotConfig slot = forced(1, {kA, kB, kA, kB, kA});
    std::vector<int> grid;
    slot.genSymbols(0, grid, {});
    const std::vector<int> before = grid;
    slot.insertSymbols(grid, kW, 3);  // a two-row wild finds no two-row symbol to replace
    EXPECT_EQ(grid, before);
    slot.insertSymbols(grid, kSymbolExp, 20);  // more copies than cells: every cell once
    // 20 copies are asked for and 15 cells exist. The count of 15 shows that no cell was used
    // twice and that the surplus was dropped.
    EXPECT_EQ(countInWindow(slot, grid, [](int id) { return id == kSymbolExp; }), 15);
}

TEST_F(SpinEngineTest, BadTablesEndWithALogLineInsteadOfAHang) {
    engine::testing::LogCapture log;
    SlotConfig slot = *ConfigMan::getInstance()->getSlotConfig(1);
    struct Case {
        const char* what;
        std::vector<std::map<int32_t, uint32_t>> probs;
        int group;
    };
    const Case cases[] = {
        {"no symbol allowed on the reel", {{{kA, 5}}}, 0},     {"empty weight table", {{}}, 0},
        {"group outside the tables", {{{kA, 5}}}, 3},          {"negative group", {{{kA, 5}}}, -1},
        {"symbol missing from the machine", {{{4242, 5}}}, 0},
    };
    for (const Case& c : cases) {
        slot.symbolProbs = c.probs;
        // The same slot serves all cases, so the mask is set on both branches; a 0 left from the
        // first case would make the later ones fail for the wrong reason.
        slot.symbols.at(kA).reelMask = std::string(c.what) == "no symbol allowed on the reel" ? 0 : 0xFF;
        slot.rebuildSpinTables();
        log.clear();
        const SpinResult r = spinOnce(slot, 25, {}, c.group);
        // The spin must still return a full-size grid of 2 * 3 * 5 cells, even when no symbol
        // could be drawn.
        EXPECT_EQ(r.grid.size(), 30u) << c.what;
        EXPECT_GE(log.count("error:SlotConfig::genSymbol"), 1u) << c.what;
    }
    // All-zero weights are a defined draw: the walk starts at the first entry.
    slot.symbolProbs = {{{kA, 0}, {kB, 0}}};
    slot.rebuildSpinTables();
    log.clear();
    EXPECT_EQ(slot.genSymbol(0, 0, true, 0, {}), kA);
    EXPECT_EQ(log.count("error:"), 0u);
}

// The plain rule of one draw on the reference generator's next word: the
// weighted walk (or a uniform position), then the cyclic step to an
// acceptable symbol.
int plainDraw(kzq::MTRandom<unsigned int>& words, const SlotConfig& slot, const std::map<int32_t, uint32_t>& table,
              int reel, bool weighted, int heightLimit, const std::set<int>& excluded) {
    // Maps one word to 0..n inclusive: with n = 3 the word's fraction in [0, 1) is multiplied by 4
    // and cut off. n + 1 wraps to 0 for n = 0xFFFFFFFF, and the result is then 0.
    auto uniform = [&words](uint32_t n) {
        const double u = words.iRandomUniform() * (1.0 / 4294967296.0);
        return static_cast<uint32_t>(static_cast<double>(static_cast<uint32_t>(n + 1U)) * u);
    };
    const std::vector<std::pair<int32_t, uint32_t>> entries(table.begin(), table.end());
    size_t index = 0;
    if (weighted) {
        // The sum wraps at 2^32 on purpose of comparison with the machine: 0xF0000000 + 0x20000000
        // + 5 becomes 0x10000005, so r stays below the first weight and the walk ends at the first
        // entry.
        uint32_t total = 0;
        for (const auto& entry : entries) total += entry.second;
        // r runs from 1 to total, so an entry of weight 0 is not hit. For weights 5, 0, 9 and r =
        // 6 the walk subtracts 5, passes the 0 and stops at the third entry. With a total of 0 the
        // wrap gives r = 1, no entry matches, and index stays 0.
        uint32_t r = uniform(total - 1U) + 1U;
        for (size_t i = 0; i < entries.size(); ++i) {
            if (r <= entries[i].second) {
                index = i;
                break;
            }
            r -= entries[i].second;
        }
    } else {
        index = uniform(static_cast<uint32_t>(entries.size() - 1));
    }
    // At most one full round, so a table without an acceptable symbol ends with 0 instead of
    // looping. The step ignores weights: a refused entry gives its whole share to the next
    // acceptable one.
    for (size_t tried = 0; tried < entries.size(); ++tried, index = (index + 1) % entries.size()) {
        const auto symbol = slot.symbols.find(entries[index].first);
        if (symbol == slot.symbols.end() || (symbol->second.reelMask & (1U << reel)) == 0) continue;
        if (heightLimit > 0 && std::max(1, symbol->second.height) > heightLimit) continue;
        if (excluded.count(entries[index].first) != 0) continue;
        return entries[index].first;
    }
    return 0;
}

// The cached tables pick exactly what the plain walk picks, also for tables
// past the quick path (more than 64 entries, a weight sum past 2^32).
TEST_F(SpinEngineTest, CachedDrawsEqualThePlainWalk) {
    SlotConfig slot = *ConfigMan::getInstance()->getSlotConfig(1);
    std::map<int32_t, uint32_t> wide;
    for (int i = 0; i < 70; ++i) {
        SymbolConfig& symbol = slot.symbols[2000 + i];
        symbol.id = 2000 + i;
        // Every fifth symbol fits no reel, and the others lose the last one or two reels by turns,
        // so the cyclic step often has to move on.
        symbol.reelMask = static_cast<uint8_t>(i % 5 == 0 ? 0 : (0x1F >> (i % 3)));
        symbol.height = 1 + i % 3;
        wide[2000 + i] = static_cast<uint32_t>(i % 7);
    }
    const std::map<int32_t, uint32_t> narrow = {{kA, 5}, {kB, 0}, {kC, 9}, {kW, 3}, {kSymbolScatter, 2}};
    const std::map<int32_t, uint32_t> overflowing = {{kA, 0xF0000000u}, {kB, 0x20000000u}, {kC, 5}};
    struct Case {
        const char* what;
        const std::map<int32_t, uint32_t>* table;
        std::set<int> excluded;
    };
    const Case cases[] = {
        {"narrow", &narrow, {}},
        {"narrow, excluded", &narrow, {kC, kSymbolScatter}},
        {"more than 64 entries", &wide, {}},
        {"more than 64 entries, excluded", &wide, {2003, 2004, 2011}},
        {"weights past 2^32", &overflowing, {}},
    };
    for (const Case& c : cases) {
        slot.symbolProbs = {*c.table};
        slot.rebuildSpinTables();
        kzq::Random::seed(777);
        kzq::MTRandom<unsigned int> words;
        // Both generators start from the same seed and must use one word per draw. If the machine
        // drew more or fewer, the streams would drift apart, so the loop stops at the first
        // difference.
        words.seed(777u);
        for (int i = 0; i < 2000; ++i) {
            const int reel = i % 5;
            // Three draws in four are weighted, the fourth picks a uniform position. The mix of
            // reel, mode and height limit repeats every 60 draws.
            const bool weighted = i % 4 != 3;
            const int heightLimit = i % 6 - 2;  // -2 to 3: no limit, then 1 to 3
            const int expected = plainDraw(words, slot, *c.table, reel, weighted, heightLimit, c.excluded);
            ASSERT_EQ(slot.genSymbol(0, reel, weighted, heightLimit, c.excluded), expected) << c.what << ", draw " << i;
        }
    }
}

// A whole window filled by the machine equals the plain walk cell by cell
// (scan order, tall symbols rising over the cells above), on every path of
// the fill: all reels accepting every entry, reels or exclusions that refuse
// some, more than 64 entries; over enough windows to cross the generator's
// regenerations at every offset.
TEST_F(SpinEngineTest, WindowFillEqualsThePlainWalkCellByCell) {
    const SlotConfig base = *ConfigMan::getInstance()->getSlotConfig(1);
    // kB's words lie inside one bucket of the word's top bits, with kA's and kC's.
    const std::map<int32_t, uint32_t> narrow = {{kA, 500}, {kB, 1}, {kC, 900}, {kW, 300}, {kSymbolScatter, 200}};
    std::map<int32_t, uint32_t> wide;
    for (int i = 0; i < 70; ++i) wide[2000 + i] = static_cast<uint32_t>(1 + i % 7);
    struct Case {
        const char* what;
        const std::map<int32_t, uint32_t>* table;
        std::set<int> excluded;
        uint8_t reelMaskOfB;
        int wildHeight;
    };
    const Case cases[] = {
        {"every reel accepts every entry", &narrow, {}, 0xFF, 2},
        {"every reel accepts every entry, tall wilds", &narrow, {}, 0xFF, 3},
        {"a reel refuses an entry", &narrow, {}, 0x1D, 2},
        {"an excluded entry", &narrow, {kC}, 0xFF, 2},
        {"more than 64 entries", &wide, {}, 0xFF, 2},
    };
    for (const Case& c : cases) {
        SlotConfig slot = base;
        for (int i = 0; i < 70; ++i) {
            SymbolConfig& symbol = slot.symbols[2000 + i];
            symbol.id = 2000 + i;
            symbol.reelMask = 0xFF;
            symbol.height = 1 + (i % 9 == 0 ? 1 : 0);
        }
        // 0x1D is binary 11101 and refuses reel 1 only. A draw of kB on that reel has to pass on
        // to kC.
        slot.symbols.at(kB).reelMask = c.reelMaskOfB;
        slot.symbols.at(kW).height = c.wildHeight;
        slot.symbolProbs = {*c.table};
        slot.rebuildSpinTables();
        kzq::Random::seed(4242);
        kzq::MTRandom<unsigned int> words;
        words.seed(4242u);
        const int totalRows = 2 * slot.rows;
        std::vector<int> grid;
        for (int window = 0; window < 700; ++window) {
            // The same vector is used for each window, so genSymbols must leave nothing of the
            // previous one behind. The comparison includes the rows above the window.
            slot.genSymbols(0, grid, c.excluded);
            std::vector<int> expected(static_cast<size_t>(totalRows * slot.reels), 0);
            for (int row = 0; row < slot.rows; ++row) {
                for (int reel = 0; reel < slot.reels; ++reel) {
                    // A covered cell draws no word. Skipping it keeps the reference stream in step
                    // with the machine's.
                    if (expected[static_cast<size_t>(row * slot.reels + reel)] != 0) continue;
                    const int symbol = plainDraw(words, slot, *c.table, reel, true, 0, c.excluded);
                    const int height = std::max(1, slot.symbols.at(symbol).height);
                    // A three-row wild in row 2 fills rows 2, 3 and 4. The second bound clips
                    // symbols at the top of the grid.
                    for (int at = row; at < row + height && at < totalRows; ++at) {
                        expected[static_cast<size_t>(at * slot.reels + reel)] = at == row ? symbol : -symbol;
                    }
                }
            }
            ASSERT_EQ(grid, expected) << c.what << ", window " << window;
        }
    }
}

TEST_F(SpinEngineTest, BadTuningValuesEndWithALogLine) {
    engine::testing::LogCapture log;
    ConfigMan* config = ConfigMan::getInstance();
    const SlotConfig slot = forced(1, {kA, kB, kA, kB, kA});

    config->jigsawRequiredSpins = 0;
    spinOnce(slot, 25);
    EXPECT_TRUE(log.contains("error:SlotConfig::spin, jigsawRequiredSpins 0 is below 1"));

    // A valid target again, so that the next spin tests only the empty jackpot table. Flag 30
    // leaves exactly one letter missing, the case in which the weights are looked up.
    config->jigsawRequiredSpins = 1000000;
    config->jackpotSymbolProb = 1000;
    config->jackpotWinProbs.clear();
    Game::getInstance()->jackpotFlag = 30;
    const SpinResult r = spinOnce(slot, 25);
    EXPECT_TRUE(log.contains("error:SlotConfig::spin, jackpotWinProbs is empty"));
    EXPECT_NE(r.jackpotCell, GridCell(-1, -1));

    config->jackpotWinProbs = {{10, 1500}};
    uint32_t weights[5];
    ASSERT_TRUE(slot.jackpotLetterWeights(weights));
    // 1500 is cut to the upper limit of 1000, which becomes 10000 for the missing letter 1 and
    // leaves 0 for the others.
    EXPECT_EQ(weights[0], 10000u);
    EXPECT_EQ(weights[1], 0u);
    EXPECT_TRUE(log.contains("outside 0 to 1000"));

    log.clear();
    const SpinResult lines = spinOnce(slot, 40);  // more lines than the layout has
    EXPECT_TRUE(log.contains("error:SlotConfig::spin, machine 1 has 25 lines, 40 requested"));
    EXPECT_EQ(lines.grid.size(), 30u);
}

// Guards the order of work and of random draws: any change to it changes
// every seeded run of the game. Update the hash only with the reason.
TEST_F(SpinEngineTest, SeededRunStaysTheSame) {
    // Reinstalls the tuning because SetUp ended with noFeatures; the seeded run is meant to
    // include the special symbols.
    testsupport::installSpinTuning();
    kzq::Random::seed(5489);
    uint64_t hash = 1469598103934665603ULL;
    // The value is mixed in before the multiplication, so the hash depends on the order of the
    // values as well as on the values themselves.
    auto mix = [&hash](int64_t v) {
        hash ^= static_cast<uint64_t>(v);
        hash *= 1099511628211ULL;
    };
    // The generator is seeded once for all three machines, so a single extra draw on the first one
    // also shifts the spins of the other two.
    for (int machine : {1, 2, 3}) {
        const SlotConfig& slot = *ConfigMan::getInstance()->getSlotConfig(machine);
        for (int i = 0; i < 300; ++i) {
            // The periods 7, 3 and 40 share no factor, so flame mode, a single missing letter and
            // all three spin bands meet in changing combinations.
            Game::getInstance()->flameMode = i % 7 == 0;
            Game::getInstance()->jackpotFlag = i % 3 == 0 ? 30 : 0;
            Game::getInstance()->spinsSinceFirstJackpotSymbol = i % 40;
            const SpinResult r = spinOnce(slot, static_cast<int>(slot.scheme->lines.size()));
            for (int v : r.grid) mix(v);
            mix(r.winMultiple);
            // A run is at most five long, so line * 16 + length keeps line and length apart. Cells
            // use row * 8 + reel in the same way, and (-1, -1) gives -9, which no real cell can
            // produce.
            for (const auto& [line, length] : r.lineWins) mix(line * 16 + length);
            mix(r.bonusSymbolCount);
            mix(r.wonFreeSpins);
            mix(r.jackpotCell.first * 8 + r.jackpotCell.second);
            mix(r.jigsawCell.first * 8 + r.jigsawCell.second);
            mix(static_cast<int64_t>(r.flameCells.size()));
            mix(static_cast<int64_t>(r.expCells.size()));
        }
    }
    EXPECT_EQ(hash, 3454993377386619488ULL) << "hash " << hash;
}

}  // namespace
