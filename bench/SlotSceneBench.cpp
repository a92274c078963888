// A running slot scene stepped headless at 1/60 s: the reels spinning one spin
// after the other (a swipe as soon as spin is enabled), the win presentation,
// the HUD and its counters live. One iteration is one frame; its share of a
// 16.7 ms frame is printed with the other ratios.
#include <benchmark/benchmark.h>

#include "engine/base/Director.h"
#include "support/SlotHarness.h"
#include "view/SlotScene.h"

namespace {

void runningSlotScene(benchmark::State& state, int machineId) {
    testsupport::SlotHarness harness(machineId, 5);
    if (harness.start() == nullptr) {
        state.SkipWithError("no slot scene");
        return;
    }
    int64_t spins = 0;
    for (auto _ : state) {
        SlotScene* scene = harness.scene();
        if (scene != nullptr && scene->isSpinEnabled() && !scene->isReelsInMotion() &&
            engine::Director::getInstance()->getRunningTransition() == nullptr) {
            harness.swipe();
            ++spins;
        }
        harness.play(1);
    }
    state.counters["spins"] = benchmark::Counter(static_cast<double>(spins));
}

void BM_SlotSceneFrame3x5(benchmark::State& state) { runningSlotScene(state, 1); }
void BM_SlotSceneFrame4x5(benchmark::State& state) { runningSlotScene(state, 2); }
void BM_SlotSceneFrame3x3(benchmark::State& state) { runningSlotScene(state, 3); }

BENCHMARK(BM_SlotSceneFrame3x5);
BENCHMARK(BM_SlotSceneFrame4x5);
BENCHMARK(BM_SlotSceneFrame3x3);

}  // namespace
