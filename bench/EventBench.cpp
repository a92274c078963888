// Delay of a cross-thread dispatch until its listeners ran on the game thread,
// with the game thread draining the hand-over once per frame of a 60 fps loop.
// Each iteration is one frame, so the time per iteration is the frame period;
// the counters give, in ms, the frame period, the mean and worst delay from the
// post to the listener, and from the post to the poster's release.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include "kzq/core/Random.h"
#include "kzq/core/Thread.h"
#include "kzq/core/WEvent.h"
#include "kzq/core/WEventDispatchQueue.h"
#include "kzq/core/WEventDispatcher.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kFramesPerSecond = 60;
constexpr float kFrameSeconds = 1.0f / kFramesPerSecond;
const Clock::duration kFramePeriod = std::chrono::nanoseconds(1000000000 / kFramesPerSecond);
const char* const kType = "kEventTypeBench";

double msBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

struct TimedEvent : kzq::WEvent {
    TimedEvent() : kzq::WEvent(kType) {}
    Clock::time_point postedAt = Clock::now();
    Clock::time_point heardAt;
};

// Delays summed on the poster, which reads them after its release.
struct Totals {
    int posts = 0;
    double heardMs = 0, heardMaxMs = 0, releasedMs = 0, releasedMaxMs = 0;
};

// phaseJitter true: the worker waits a random part of a frame between posts,
// so posts fall anywhere in the frame; false: it posts again at once, right
// after the drain that released it (the worst case, about one frame).
void handOver(benchmark::State& state, bool phaseJitter) {
    kzq::Thread::recordMainThreadId();
    kzq::Random::seed(60);
    kzq::WEventDispatcher dispatcher;
    struct Listener {
        void onEvent(kzq::WEvent* event) { static_cast<TimedEvent*>(event)->heardAt = Clock::now(); }
    } listener;
    dispatcher.addEventListener(kType, &listener, &Listener::onEvent);

    std::atomic<bool> stop{false};
    std::atomic<bool> done{false};
    Totals totals;
    std::thread worker([&] {
        while (!stop.load()) {
            if (phaseJitter) {
                const auto wait = std::chrono::microseconds(kzq::Random::i32RandomUniform(1000000 / kFramesPerSecond));
                std::this_thread::sleep_for(wait);
            }
            TimedEvent event;
            dispatcher.dispatchEvent(&event);
            const Clock::time_point released = Clock::now();
            const double heard = msBetween(event.postedAt, event.heardAt);
            const double waited = msBetween(event.postedAt, released);
            ++totals.posts;
            totals.heardMs += heard;
            totals.heardMaxMs = std::max(totals.heardMaxMs, heard);
            totals.releasedMs += waited;
            totals.releasedMaxMs = std::max(totals.releasedMaxMs, waited);
        }
        done = true;
    });

    kzq::WEventDispatchQueue& queue = kzq::WEventDispatchQueue::getInstance();
    Clock::time_point nextFrame = Clock::now();
    for (auto _ : state) {
        nextFrame += kFramePeriod;
        std::this_thread::sleep_until(nextFrame);
        queue.update(kFrameSeconds);
    }
    // The worker may be blocked on a post: keep draining until it has left.
    stop = true;
    while (!done.load()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        queue.update(kFrameSeconds);
    }
    worker.join();

    const double posts = std::max(totals.posts, 1);
    state.counters["frame_ms"] = std::chrono::duration<double, std::milli>(kFramePeriod).count();
    state.counters["posts"] = totals.posts;
    state.counters["heard_ms"] = totals.heardMs / posts;
    state.counters["heard_max_ms"] = totals.heardMaxMs;
    state.counters["released_ms"] = totals.releasedMs / posts;
    state.counters["released_max_ms"] = totals.releasedMaxMs;
}

void BM_HandOverDelayAnyPhase(benchmark::State& state) { handOver(state, true); }
void BM_HandOverDelayRightAfterDrain(benchmark::State& state) { handOver(state, false); }

// One second of frames each keeps the run short; UseRealTime because the
// frame loop sleeps.
BENCHMARK(BM_HandOverDelayAnyPhase)->Iterations(kFramesPerSecond)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HandOverDelayRightAfterDrain)->Iterations(kFramesPerSecond)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
