/*
 * Plays the game thread for tests: it empties the event queue between short sleeps or engine
 * frames, so what other threads post is dispatched on the calling thread.
 */
#include "support/HandOver.h"

#include <atomic>
#include <cmath>
#include <thread>

#include "engine/testing/EngineTester.h"
#include "kzq/core/WEventDispatchQueue.h"
#include "kzq/net/HttpMan.h"

namespace testsupport {
namespace {

void drain() { kzq::WEventDispatchQueue::getInstance().update(1.0f / 60.0f); }

}  // namespace

bool drainUntil(const std::function<bool()>& done, std::chrono::milliseconds wait) {
    const auto until = std::chrono::steady_clock::now() + wait;
    while (!done()) {
        // done() is asked before the deadline is looked at, so a condition that already holds
        // succeeds even with a wait of zero.
        if (std::chrono::steady_clock::now() > until) return false;
        drain();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

void advanceDraining(engine::testing::EngineTester& tester, double seconds) {
    // Rounded, not truncated: 0.5 s at 1/60 s a frame is 30 frames even when the division gives
    // 29.9999.
    const long frames = std::lround(seconds / tester.frameSeconds());
    for (long i = 0; i < frames; ++i) {
        drain();
        tester.step(1);
    }
}

void stopHttpWorkers() {
    std::atomic<bool> stopped{false};
    std::thread stopper([&stopped] {
        kzq::HttpMan::getInstance()->stop();
        stopped = true;
    });
    while (!stopped) {
        drain();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    stopper.join();
}

}  // namespace testsupport
