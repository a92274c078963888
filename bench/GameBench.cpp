// The game core at full speed: settled spins per second through the game flow
// (charge, settlement, result queue played) on the built-in tuning for one
// machine of each layout, and one save of a typical player (record, envelope,
// atomic write), in full and as the game thread pays for the periodic one.
// "allocs" counts heap allocations per settled spin.
#include <benchmark/benchmark.h>

#include <string>

#include "AllocationCounter.h"
#include "kzq/core/Random.h"
#include "logic/Game.h"
#include "logic/LogicMan.h"
#include "logic/NotificationMan.h"
#include "logic/TaskMan.h"
#include "support/GameFixture.h"
#include "support/TempDir.h"

namespace {

void settledSpins(benchmark::State& state, int machineId) {
    testsupport::resetGameCore();
    kzq::Random::seed(3);
    Game* game = Game::getInstance();
    LogicMan* logic = LogicMan::getInstance();
    game->level = 20;  // the machine is open and the bets are middling
    testsupport::enterMachine(machineId);
    // Counted around each settled spin, so the benchmark library's own allocations stay out.
    uint64_t allocationCount = 0;
    for (auto _ : state) {
        const uint64_t allocationsBefore = benchsupport::allocationsOnThisThread();
        game->coins = 100000000;  // never out of coins
        if (logic->startSpin() != LogicMan::kSpinSettled) state.SkipWithError("spin refused");
        while (!logic->getDelayedEvents().empty() || !logic->getDelayedLevelUpEvents().empty()) {
            logic->checkDelayedEvent();
        }
        allocationCount += benchsupport::allocationsOnThisThread() - allocationsBefore;
        benchmark::DoNotOptimize(game->winCoins);
    }
    const double allocations = static_cast<double>(allocationCount);
    state.counters["allocs"] = benchmark::Counter(allocations / static_cast<double>(state.iterations()));
    state.SetItemsProcessed(state.iterations());
}

void BM_GameSpin3x5Lines25(benchmark::State& state) { settledSpins(state, 1); }
void BM_GameSpin4x5Lines50(benchmark::State& state) { settledSpins(state, 2); }
void BM_GameSpin3x3Lines10(benchmark::State& state) { settledSpins(state, 3); }

// A player some weeks in: free spins on a few machines, task and notification progress.
void setUpTypicalPlayer(const std::string& path) {
    testsupport::resetGameCore();
    Game* game = Game::getInstance();
    game->coins = 123456789;
    game->level = 37;
    game->exp = 456789;
    for (int machine = 1; machine <= 6; ++machine) game->freespins[machine] = SlotFreeSpin(machine, 5, 25);
    game->latestEventDate = "2015-3-2";
    for (int task = 1; task <= 8; ++task) TaskMan::getInstance()->taskDatas[task] = TaskData(task % 3, task * 4);
    for (int note = 1; note <= 5; ++note)
        NotificationMan::getInstance()->notificationDatas[note].totalNotifyTimes = note;
    LogicMan::getInstance()->setDataPath(path);
}

void BM_SaveTypicalPlayer(benchmark::State& state) {
    testsupport::TempDir dir;
    setUpTypicalPlayer(dir.file("save.data"));
    LogicMan* logic = LogicMan::getInstance();
    for (auto _ : state) {
        if (!logic->saveData()) state.SkipWithError("save failed");
    }
    state.SetItemsProcessed(state.iterations());
}

// What the 10 s periodic save costs the game thread, in wall time.
void BM_PeriodicSave(benchmark::State& state) {
    testsupport::TempDir dir;
    setUpTypicalPlayer(dir.file("save.data"));
    LogicMan* logic = LogicMan::getInstance();
    for (auto _ : state) logic->periodSaveData(10.0f);
    logic->waitForSaves();  // after the timed loop: the writes themselves are not the game thread's
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK(BM_GameSpin3x5Lines25);
BENCHMARK(BM_GameSpin4x5Lines50);
BENCHMARK(BM_GameSpin3x3Lines10);
BENCHMARK(BM_SaveTypicalPlayer)->UseRealTime();
BENCHMARK(BM_PeriodicSave)->UseRealTime();

}  // namespace
