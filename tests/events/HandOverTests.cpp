// The hand-over of events posted on other threads to the game thread: posters
// stay blocked until the per-frame drain has run their listeners.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "engine/testing/LogCapture.h"
#include "kzq/core/Thread.h"
#include "kzq/core/WEvent.h"
#include "kzq/core/WEventDispatchQueue.h"
#include "kzq/core/WEventDispatcher.h"

namespace {

const std::string kType = "kEventTypeHandOver";
constexpr float kFrame = 1.0f / 60.0f;

// Waits (without sleeping) for a condition another thread brings about.
bool waitFor(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::yield();
    }
    return true;
}

size_t pending() { return kzq::WEventDispatchQueue::getInstance().pendingCount(); }

// An event with a sequence number; the listener marks it delivered.
struct NumberedEvent : kzq::WEvent {
    explicit NumberedEvent(int n) : kzq::WEvent(kType), number(n) {}
    int number;
    bool delivered = false;
};

// What a listener saw of one event.
struct Delivery {
    int number;
    bool onGameThread;
};

class HandOverTest : public ::testing::Test {
protected:
    void SetUp() override {
        kzq::Thread::recordMainThreadId();
        dispatcher.addEventListener(kType, this, &HandOverTest::onEvent);
    }

    void onEvent(kzq::WEvent* event) {
        auto* numbered = static_cast<NumberedEvent*>(event);
        numbered->delivered = true;
        deliveries.push_back({numbered->number, kzq::Thread::isInMainThread()});
        if (onDelivery) onDelivery(numbered->number);
    }

    // Starts a worker that posts event number n and records what it saw once
    // released.
    struct Worker {
        std::thread thread;
        std::atomic<bool> released{false};
        bool sawDelivered = false;
        kzq::WEventDispatcher* sawTarget = nullptr;
    };
    std::unique_ptr<Worker> post(int n) {
        auto worker = std::make_unique<Worker>();
        Worker* w = worker.get();
        w->thread = std::thread([this, w, n] {
            NumberedEvent event(n);  // on the poster's stack
            dispatcher.dispatchEvent(&event);
            w->sawDelivered = event.delivered;
            w->sawTarget = event.target;
            w->released = true;
        });
        return worker;
    }

    void drain() { kzq::WEventDispatchQueue::getInstance().update(kFrame); }

    kzq::WEventDispatcher dispatcher;
    std::vector<Delivery> deliveries;  // game thread only
    std::function<void(int)> onDelivery;
};

TEST_F(HandOverTest, WorkersAreDeliveredInOrderAndReleasedByTheDrain) {
    constexpr int kWorkers = 4;
    std::vector<std::unique_ptr<Worker>> workers;
    for (int i = 0; i < kWorkers; ++i) {
        workers.push_back(post(i));
        // One at a time, so the order of the add() calls is known.
        ASSERT_TRUE(waitFor([&] { return pending() == static_cast<size_t>(i + 1); }));
    }
    for (const auto& w : workers) EXPECT_FALSE(w->released.load());
    EXPECT_TRUE(deliveries.empty());

    drain();
    ASSERT_EQ(deliveries.size(), static_cast<size_t>(kWorkers));
    for (int i = 0; i < kWorkers; ++i) {
        EXPECT_EQ(deliveries[i].number, i);
        EXPECT_TRUE(deliveries[i].onGameThread);
    }
    EXPECT_EQ(pending(), 0u);
    for (auto& w : workers) {
        w->thread.join();
        EXPECT_TRUE(w->released.load());
        EXPECT_TRUE(w->sawDelivered);  // released only after its listeners ran
        EXPECT_EQ(w->sawTarget, &dispatcher);
    }
}

TEST_F(HandOverTest, PostDuringTheDrainWaitsForTheNextFrame) {
    std::unique_ptr<Worker> second;
    onDelivery = [&](int n) {
        if (n != 1) return;
        second = post(2);
        // Give the new worker time to reach add() while the drain holds the
        // queue's lock; either way its event belongs to the next frame.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    };
    auto first = post(1);
    ASSERT_TRUE(waitFor([] { return pending() == 1; }));
    drain();
    first->thread.join();
    ASSERT_EQ(deliveries.size(), 1u);

    ASSERT_TRUE(waitFor([] { return pending() == 1; }));
    EXPECT_FALSE(second->released.load());
    drain();
    second->thread.join();
    ASSERT_EQ(deliveries.size(), 2u);
    EXPECT_EQ(deliveries[1].number, 2);
    EXPECT_TRUE(second->sawDelivered);
}

TEST_F(HandOverTest, DispatchOnTheGameThreadRunsListenersAtOnce) {
    NumberedEvent event(7);
    dispatcher.dispatchEvent(&event);
    ASSERT_EQ(deliveries.size(), 1u);
    EXPECT_TRUE(deliveries[0].onGameThread);
    EXPECT_EQ(event.target, &dispatcher);
    EXPECT_EQ(pending(), 0u);
    drain();  // nothing waits: a no-op
    EXPECT_EQ(deliveries.size(), 1u);
}

TEST_F(HandOverTest, HandOverForATypeWithoutListenersStillReleasesThePoster) {
    std::atomic<bool> released{false};
    kzq::WEventDispatcher* seen = nullptr;
    std::thread worker([&] {
        kzq::WEvent event("kEventTypeNobodyListens");
        dispatcher.dispatchEvent(&event);
        seen = event.target;
        released = true;
    });
    ASSERT_TRUE(waitFor([] { return pending() == 1; }));
    drain();
    worker.join();
    EXPECT_TRUE(released.load());
    EXPECT_EQ(seen, nullptr);
    EXPECT_TRUE(deliveries.empty());
}

TEST_F(HandOverTest, DrainOffTheGameThreadIsRefused) {
    engine::testing::LogCapture log;
    auto worker = post(3);
    ASSERT_TRUE(waitFor([] { return pending() == 1; }));
    std::thread other([this] { drain(); });
    other.join();
    EXPECT_TRUE(log.contains("error:WEventDispatchQueue::update, not on the game thread"));
    EXPECT_EQ(pending(), 1u);
    EXPECT_FALSE(worker->released.load());

    drain();
    worker->thread.join();
    ASSERT_EQ(deliveries.size(), 1u);
    EXPECT_TRUE(deliveries[0].onGameThread);
}

TEST_F(HandOverTest, SameEventHandedOverTwiceIsRefusedTheSecondTime) {
    engine::testing::LogCapture log;
    NumberedEvent event(5);
    std::thread worker([&] {
        dispatcher.dispatchEvent(&event);
        dispatcher.dispatchEvent(&event);  // its signal is set: must not queue a pointer
    });
    ASSERT_TRUE(waitFor([] { return pending() == 1; }));
    drain();
    worker.join();
    EXPECT_EQ(pending(), 0u);
    EXPECT_EQ(deliveries.size(), 1u);
    EXPECT_TRUE(log.contains("error:WEventDispatcher::dispatchEvent, event handed over twice, type=" + kType));
}

// Runs in a fresh process (the game-thread record cannot be undone): without a
// recorded game thread nothing is delivered and nobody blocks.
TEST(HandOverWithoutGameThreadTest, DispatchesAreDroppedWithoutBlocking) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            engine::testing::LogCapture log;
            kzq::WEventDispatcher dispatcher;
            int calls = 0;
            dispatcher.addEventListener(kType, &calls, [&](kzq::WEvent*) { ++calls; });
            dispatcher.dispatchEvent(kType);  // would wait for its own drain
            std::thread worker([&] { dispatcher.dispatchEvent(kType); });
            worker.join();
            kzq::WEventDispatchQueue::getInstance().update(kFrame);
            const bool ok = calls == 0 && log.count("error:WEventDispatcher::dispatchEvent, no game thread") == 2 &&
                            kzq::WEventDispatchQueue::getInstance().pendingCount() == 0;
            std::exit(ok ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
