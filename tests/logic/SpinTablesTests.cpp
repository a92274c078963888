#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <random>
#include <vector>

#include "kzq/core/Random.h"
#include "logic/ConfigMan.h"
#include "logic/LogicMan.h"
#include "logic/SchemeConfig.h"
#include "logic/SlotConfig.h"
#include "logic/SlotSpinTables.h"

namespace {

// A machine of ordinary symbols 1000, 1001, ... with the given weights.
SlotConfig machineWithWeights(const std::vector<uint32_t>& weights) {
    SlotConfig slot;
    slot.id = 99;
    slot.rows = 3;
    slot.reels = 5;
    std::map<int32_t, uint32_t> table;
    for (size_t i = 0; i < weights.size(); ++i) {
        const int id = kSymbolOrdinaryFirst + static_cast<int>(i);
        SymbolConfig symbol;
        symbol.id = id;
        symbol.reelMask = 0xFF;
        symbol.height = 1;
        slot.symbols[id] = symbol;
        table[id] = weights[i];
    }
    slot.symbolProbs = {table};
    return slot;
}

// The weighted select's rule on one word: r = i32RandomUniform(total - 1) + 1
// falls to the first entry whose running sum reaches it; none gives entry 0.
uint32_t plainStart(const std::vector<uint32_t>& weights, uint32_t word) {
    uint32_t total = 0;
    for (uint32_t w : weights) total += w;
    uint32_t r = kzq::Random::WordLease::scale(word, total - 1) + 1;
    for (size_t i = 0; i < weights.size(); ++i) {
        if (r <= weights[i]) return static_cast<uint32_t>(i);
        r -= weights[i];
    }
    return 0;
}

// The start entry a word gives equals the running-sum rule on every word
// next to the first word of each entry and of each bucket, and on many others.
TEST(SpinTablesTest, WordsStartAtTheEntryOfTheRunningSumRule) {
    const std::vector<std::vector<uint32_t>> weightTables = {
        {8100, 10200, 6000, 15000, 15000, 15000, 16000, 24000, 29000, 45200},
        {1},
        {0, 0, 5},
        {0, 0, 0},
        {3, 0, 1, 0},
        {0x7FFFFFFF, 0x7FFFFFFF},         // a total near the top of the range
        {1, 0xFFFFFFF0u, 2},              // entries much smaller than a bucket
        std::vector<uint32_t>(64, 1000),  // the largest bucketed table
        std::vector<uint32_t>(70, 7),     // larger: the plain pick
        {0xFFFFFFFFu, 5},                 // the sum wraps: the plain walk
    };
    std::mt19937 spread(7);
    for (const std::vector<uint32_t>& weights : weightTables) {
        const SlotConfig slot = machineWithWeights(weights);
        const SlotSpinTables tables(slot);
        const SymbolGroupTable* group = tables.group(0);
        ASSERT_NE(group, nullptr);
        std::vector<uint64_t> words;
        for (uint64_t bucket = 0; bucket < 256; ++bucket) words.push_back(bucket << 24);
        // The words around each entry's first word.
        uint32_t total = 0;
        for (uint32_t w : weights) total += w;
        uint32_t running = 0;
        for (uint32_t w : weights) {
            running += w;
            const double fraction = total == 0 ? 0.0 : static_cast<double>(running) / total;
            const auto at = static_cast<uint64_t>(fraction * 4294967296.0);
            for (int64_t d = -3; d <= 3; ++d) words.push_back(at + static_cast<uint64_t>(d));
        }
        for (int i = 0; i < 20000; ++i) words.push_back(spread());
        words.push_back(0xFFFFFFFFu);
        for (uint64_t wide : words) {
            const auto word = static_cast<uint32_t>(wide);
            ASSERT_EQ(group->startFor(word, true), plainStart(weights, word))
                << "word " << word << " in a table of " << weights.size();
        }
    }
}

// A line's multiplier by the rule, read straight from the grid: the run from
// reel 0 (a special symbol ends it and cannot start it; wilds join any
// symbol), the run symbol's pay at its length unless all are wilds, plus the
// wild's pay at the run's wild count, each counted when positive.
int plainLineMultiplier(const SlotConfig& slot, const std::vector<int>& grid, const LineConfig& line, int& length) {
    const auto special = [](int id) { return (id >= 1 && id <= 9) || id == kSymbolScatter; };
    const auto at = [&](int reel) { return std::abs(grid[static_cast<size_t>(line.rows[reel] * slot.reels + reel)]); };
    const auto pay = [&](int id, int n) {
        const auto symbol = slot.symbols.find(id);
        return symbol == slot.symbols.end() ? 0 : std::max(0, lookupPay(symbol->second.payTable, n));
    };
    int run = at(0);
    length = 0;
    if (special(run)) return 0;
    length = 1;
    int wilds = run == kSymbolWild ? 1 : 0;
    for (int reel = 1; reel < slot.reels; ++reel) {
        const int c = at(reel);
        if (special(c) || (run != kSymbolWild && c != run && c != kSymbolWild)) break;
        if (c == kSymbolWild) {
            ++wilds;
        } else {
            run = c;
        }
        ++length;
    }
    return (run != kSymbolWild ? pay(run, length) : 0) + (wilds >= 1 ? pay(kSymbolWild, wilds) : 0);
}

// The line wins of many random windows, found for all lines at once from the
// window's facts and line by line from the cells' masks, equal the rule, on
// each layout, with the wild paying and not, and with ids the machine lacks.
TEST(SpinTablesTest, LineWinsOfRandomWindowsFollowTheRule) {
    LogicMan::getInstance()->initDefaultConfigs();
    std::mt19937 random(11);
    for (int machine : {1, 2, 3}) {
        for (bool wildPays : {false, true}) {
            SlotConfig slot = *ConfigMan::getInstance()->getSlotConfig(machine);
            if (wildPays) slot.symbols.at(kSymbolWild).payTable = {{1, 1}, {3, 7}, {5, 40}};
            slot.symbols.at(kSymbolOrdinaryFirst).payTable[1] = 2;  // a run of one pays for this symbol
            const SlotSpinTables tables(slot);
            ASSERT_TRUE(tables.examinesWindow());
            EXPECT_EQ(tables.wildPays(), wildPays);
            std::vector<int> ids;
            for (const auto& entry : slot.symbols) ids.push_back(entry.first);
            const int lines = static_cast<int>(slot.scheme->lines.size());
            std::vector<int> grid(static_cast<size_t>(2 * slot.rows * slot.reels));
            for (int round = 0; round < 3000; ++round) {
                // Mostly few symbols and many wilds, so that long runs come.
                const int kinds = 2 + round % 4;
                for (int& value : grid) {
                    const uint32_t pick = random() % 16;
                    value = pick < 5    ? kSymbolWild
                            : pick < 15 ? kSymbolOrdinaryFirst + static_cast<int>(pick) % kinds
                                        : ids[random() % ids.size()];
                    if (random() % 9 == 0) value = -value;  // the upper part of a tall symbol
                }
                const bool lacking = round % 50 == 49;
                if (lacking) grid[random() % static_cast<uint32_t>(slot.rows * slot.reels)] = 999;
                const int played = 1 + round % lines;
                std::map<int, std::pair<int, int>> expected;
                for (int line = 0; line < played; ++line) {
                    int length = 0;
                    const int multiplier =
                        plainLineMultiplier(slot, grid, slot.scheme->lines[static_cast<size_t>(line)], length);
                    if (multiplier >= 1) expected[line] = {length, multiplier};
                }
                SlotSpinTables::WindowFacts facts;
                tables.examineWindow(grid.data(), facts);
                EXPECT_EQ(facts.unknown, lacking);
                if (facts.unknown) continue;
                std::vector<uint64_t> masks(grid.size());
                for (size_t i = 0; i < grid.size(); ++i) masks[i] = tables.lineMask(grid[i]);
                std::map<int, std::pair<int, int>> masked;
                for (int line = 0; line < played; ++line) {
                    int length = 0;
                    const int multiplier = tables.maskedLineMultiplier(masks.data(), tables.lineCells(line), length);
                    if (multiplier >= 1) masked[line] = {length, multiplier};
                }
                ASSERT_EQ(masked, expected) << "machine " << machine << " round " << round;
                if (wildPays) continue;
                std::map<int, std::pair<int, int>> sliced;
                tables.slicedLineWins(facts, played, [&](int line, int length, int multiplier) {
                    EXPECT_TRUE(sliced.empty() || sliced.rbegin()->first < line);
                    sliced[line] = {length, multiplier};
                });
                ASSERT_EQ(sliced, expected) << "machine " << machine << " round " << round;
            }
        }
    }
}

// The facts a fill notes as it draws, and those patched cell by cell as
// symbols are planted, equal a fresh pass over the window.
TEST(SpinTablesTest, FactsNotedWhileDrawingAndPlantingEqualAPassOverTheWindow) {
    LogicMan::getInstance()->initDefaultConfigs();
    kzq::Random::seed(21);
    std::mt19937 random(5);
    const auto same = [](const SlotSpinTables& tables, const SpinWindowFacts& a, const SpinWindowFacts& b,
                         size_t bytes) {
        return a.scanned == b.scanned && a.bonusReels == b.bonusReels && a.unknown == b.unknown &&
               std::equal(a.rowSets, a.rowSets + bytes, b.rowSets) && tables.examinesWindow();
    };
    for (int machine : {1, 2, 3, 4}) {
        const SlotConfig& slot = *ConfigMan::getInstance()->getSlotConfig(machine);
        const SlotSpinTables tables(slot);
        const SymbolGroupTable* group = tables.group(0);
        ASSERT_NE(group, nullptr);
        const size_t bytes = static_cast<size_t>(SpinWindowFacts::kMaxSlots * slot.reels);  // row sets compared
        const int cells = slot.rows * slot.reels;
        for (int round = 0; round < 400; ++round) {
            std::vector<int> grid(static_cast<size_t>(2 * cells), 0);
            SpinWindowFacts noted{};
            SpinWindowFacts passed{};
            tables.startFacts(noted);
            bool filled = false;
            {
                kzq::Random::WordLease words;
                filled = group->fill(words, grid.data(), slot.rows, slot.reels, SymbolExclusion(), &noted);
            }
            ASSERT_TRUE(filled);
            tables.finishFacts(noted);
            std::fill(std::begin(passed.rowSets), std::end(passed.rowSets), 0);
            std::fill(std::begin(noted.rowSets) + static_cast<std::ptrdiff_t>(bytes), std::end(noted.rowSets), 0);
            tables.examineWindow(grid.data(), passed);
            ASSERT_TRUE(same(tables, noted, passed, bytes)) << "machine " << machine << " round " << round;
            // Plant letters, flames, pieces, experience, scatters and bonus symbols over it.
            const int planted[] = {1, 3, 6, 7, 8, 9, 11, kSymbolWild, kSymbolOrdinaryFirst};
            for (int i = 0; i < 3; ++i) {
                const int at = static_cast<int>(random() % static_cast<uint32_t>(cells));
                const int value = planted[random() % 9];
                tables.noteCell(noted, at, grid[static_cast<size_t>(at)], value);
                grid[static_cast<size_t>(at)] = value;
            }
            tables.finishFacts(noted);
            tables.examineWindow(grid.data(), passed);
            ASSERT_TRUE(same(tables, noted, passed, bytes)) << "machine " << machine << " round " << round;
        }
    }
}

}  // namespace
