#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <random>
#include <vector>

#include "kzq/core/Random.h"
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

}  // namespace
