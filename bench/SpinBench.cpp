// Spins per second of one machine of each layout on the built-in tuning,
// next to the cost of one random word. The "draws" counter is the mean number
// of random words a spin draws, so a spin's cost can be read against its draws;
// "allocs" the heap allocations per spin.
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "kzq/core/Random.h"
#include "logic/ConfigMan.h"
#include "logic/LogicMan.h"
#include "support/SpinFixture.h"

namespace {

void spinMachine(benchmark::State& state, int machineId) {
    LogicMan::getInstance()->initDefaultConfigs();
    testsupport::resetSpinPlayer();
    kzq::Random::seed(1);
    const SlotConfig* slot = ConfigMan::getInstance()->getSlotConfig(machineId);
    const int lines = static_cast<int>(slot->scheme->lines.size());
    std::vector<int> grid;
    int winMultiple = 0, bonusSymbolCount = 0, wonFreeSpins = 0;
    std::map<int, int> lineWins;
    std::map<int, std::vector<int>> bonusLines;
    std::vector<GridCell> scatterCells, flameCells, expCells;
    GridCell jackpotCell, jigsawCell;
    const std::set<int> excluded;
    // The first spin sizes the caller's result containers.
    slot->spin(0, lines, grid, winMultiple, lineWins, bonusSymbolCount, bonusLines, wonFreeSpins, scatterCells,
               jackpotCell, jigsawCell, flameCells, expCells, excluded);
    const uint64_t wordsBefore = kzq::Random::wordsDrawn();
    // Counted around each spin, so the benchmark library's own allocations stay out.
    uint64_t allocationCount = 0;
    for (auto _ : state) {
        const uint64_t allocationsBefore = benchsupport::allocationsOnThisThread();
        slot->spin(0, lines, grid, winMultiple, lineWins, bonusSymbolCount, bonusLines, wonFreeSpins, scatterCells,
                   jackpotCell, jigsawCell, flameCells, expCells, excluded);
        allocationCount += benchsupport::allocationsOnThisThread() - allocationsBefore;
        benchmark::DoNotOptimize(winMultiple);
    }
    const double words = static_cast<double>(kzq::Random::wordsDrawn() - wordsBefore);
    const double allocations = static_cast<double>(allocationCount);
    state.counters["draws"] = benchmark::Counter(words / static_cast<double>(state.iterations()));
    state.counters["allocs"] = benchmark::Counter(allocations / static_cast<double>(state.iterations()));
    state.SetItemsProcessed(state.iterations());
}

// The window alone, drawn by the fixed rules (SlotConfig::genSymbols): the
// part of a spin that its draws decide.
void fillMachine(benchmark::State& state, int machineId) {
    LogicMan::getInstance()->initDefaultConfigs();
    testsupport::resetSpinPlayer();
    kzq::Random::seed(1);
    const SlotConfig* slot = ConfigMan::getInstance()->getSlotConfig(machineId);
    std::vector<int> grid;
    const std::set<int> excluded;
    for (auto _ : state) {
        slot->genSymbols(0, grid, excluded);
        benchmark::DoNotOptimize(grid.data());
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_Spin3x5Lines25(benchmark::State& state) { spinMachine(state, 1); }
void BM_Spin4x5Lines50(benchmark::State& state) { spinMachine(state, 2); }
void BM_Spin3x3Lines10(benchmark::State& state) { spinMachine(state, 3); }

// A word taken to [0, 999], the draw the spin engine makes most.
void BM_RandomWord(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(kzq::Random::i32RandomUniform(999));
    state.SetItemsProcessed(state.iterations());
}

void BM_RandomRawWord(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(kzq::Random::i32RandomUniform());
    state.SetItemsProcessed(state.iterations());
}

void BM_Fill3x5(benchmark::State& state) { fillMachine(state, 1); }
void BM_Fill4x5(benchmark::State& state) { fillMachine(state, 2); }
void BM_Fill3x3(benchmark::State& state) { fillMachine(state, 3); }

BENCHMARK(BM_Spin3x5Lines25);
BENCHMARK(BM_Spin4x5Lines50);
BENCHMARK(BM_Spin3x3Lines10);
BENCHMARK(BM_Fill3x5);
BENCHMARK(BM_Fill4x5);
BENCHMARK(BM_Fill3x3);
BENCHMARK(BM_RandomWord);
BENCHMARK(BM_RandomRawWord);
// Four threads drawing from the shared generator at once.
BENCHMARK(BM_RandomWord)->Threads(4)->UseRealTime();

}  // namespace
