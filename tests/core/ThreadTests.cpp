/*
 * Tests locks, condition waits, signals, threads, a blocking queue, a semaphore and a latch with
 * real threads and a steady clock. Time checks leave slack: lower bounds lie a little under the
 * requested wait, and upper bounds are loose enough for a busy machine. The thread tests steer a
 * thread through the result of each turn, which decides whether it goes on, stops or just ends.
 * Values shared with a helper thread are atomic, guarded by a mutex or read after a join.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "engine/testing/LogCapture.h"
#include "kzq/core/BlockingQueue.h"
#include "kzq/core/Cond.h"
#include "kzq/core/CountDownLatch.h"
#include "kzq/core/Mutex.h"
#include "kzq/core/ScopedMutex.h"
#include "kzq/core/Semaphore.h"
#include "kzq/core/Signal.h"
#include "kzq/core/Thread.h"

namespace {

using Clock = std::chrono::steady_clock;

int64_t msSince(Clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

// A thread whose run() returns a scripted result every turn and counts turns.
class ScriptedThread : public kzq::Thread {
public:
    // In these tests 1 keeps the thread turning until stop(), 0 ends it as stopped, and -1 ends it
    // with its state left at started.
    explicit ScriptedThread(int result) : result_(result) {}
    // Counts finished turns; the last thing a turn touches, so a reader that
    // saw the count may delete a thread whose body returned at once.
    std::atomic<int> turns{0};

protected:
    int run() override {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // Copied before the count goes up: once the new count is visible the object may be
        // deleted, so result_ must not be read after that.
        const int result = result_;
        ++turns;
        return result;
    }

private:
    int result_;
};

// Gives up after 5 s without reporting a failure, so the caller has to check the count or state
// itself.
void waitForTurns(const ScriptedThread& thread, int turns) {
    const auto start = Clock::now();
    while (thread.turns.load() < turns && msSince(start) < 5000) std::this_thread::yield();
}

TEST(CondTest, TimedWaitReturnsAfterTimeoutWithoutLogging) {
    engine::testing::LogCapture log;
    kzq::Mutex mutex;
    kzq::Cond cond;
    const auto start = Clock::now();
    mutex.lock();
    // Called with the mutex held, and holding it again on return, which is why the unlock follows.
    cond.wait(mutex, 150);
    mutex.unlock();
    const int64_t waited = msSince(start);
    EXPECT_GE(waited, 140);
    EXPECT_LT(waited, 2000);
    // Running into the timeout is a normal result and must not be logged as an error.
    EXPECT_EQ(log.count("error:"), 0u);
}

// With a 32-bit product, 3,000,000 ms overflows to a deadline in the past and
// the wait returns at once; the deadline must hold until someone signals.
TEST(CondTest, LongTimeoutIsNotTruncated) {
    kzq::Mutex mutex;
    kzq::Cond cond;
    bool woken = false;
    std::atomic<bool> waiting{false};
    int64_t waited = 0;
    std::thread waiter([&] {
        kzq::ScopedMutex lock(mutex);
        // Set while the mutex is held. The main thread can lock it only once the wait has released
        // it, so the signal cannot come before the wait.
        waiting = true;
        const auto start = Clock::now();
        while (!woken) cond.wait(mutex, 3000000);
        waited = msSince(start);
    });
    while (!waiting) std::this_thread::yield();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    {
        kzq::ScopedMutex lock(mutex);
        woken = true;
        cond.signal();
    }
    waiter.join();
    EXPECT_GE(waited, 90);
}

TEST(CondTest, UnlimitedWaitReturnsOnlyWhenSignalled) {
    kzq::Mutex mutex;
    kzq::Cond cond;
    std::atomic<bool> returned{false};
    bool ready = false;
    // A timeout of 0 means no limit. The loop tests ready again after each wake-up, so a spurious
    // one does not end it.
    std::thread waiter([&] {
        kzq::ScopedMutex lock(mutex);
        while (!ready) cond.wait(mutex, 0);
        returned = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(returned.load());
    {
        kzq::ScopedMutex lock(mutex);
        ready = true;
        cond.broadcast();
    }
    waiter.join();
    EXPECT_TRUE(returned.load());
}

TEST(SignalTest, ManualResetStaysSetForEveryWait) {
    kzq::Signal signal(false);
    signal.signal();
    const auto start = Clock::now();
    // The signal came before any wait and none of the three clears it. A wait that blocked would
    // last up to 5 s and break the 1 s bound.
    for (int i = 0; i < 3; ++i) signal.wait(5000);
    EXPECT_LT(msSince(start), 1000);
}

TEST(SignalTest, AutoResetLetsOneWaitThroughPerSignal) {
    kzq::Signal signal(true);
    signal.signal();
    auto start = Clock::now();
    signal.wait(5000);
    EXPECT_LT(msSince(start), 1000);
    start = Clock::now();
    signal.wait(100);  // cleared by the first wait: times out
    EXPECT_GE(msSince(start), 90);
}

TEST(SignalTest, WaitIsReleasedByAnotherThread) {
    kzq::Signal signal(false);
    std::thread poster([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        signal.broadcast();
    });
    const auto start = Clock::now();
    signal.wait(0);
    // The poster may begin its 50 ms sleep before start is read, hence the lower bound of 40.
    EXPECT_GE(msSince(start), 40);
    poster.join();
}

TEST(ThreadTest, StopEndsALoopingThreadAfterItsTurn) {
    ScriptedThread thread(1);
    ASSERT_TRUE(thread.start());
    // Three turns show that the result 1 keeps the thread going before it is asked to stop.
    waitForTurns(thread, 3);
    thread.stop();
    // stop() only asks. The thread must have ended before the local object is destroyed.
    thread.waitStop();
    EXPECT_EQ(thread.state(), kzq::Thread::kStopped);
    thread.stop();  // a stopped thread stays stopped
    EXPECT_EQ(thread.state(), kzq::Thread::kStopped);
    // shouldStop() tells of a request still pending, so it is false again once the thread has
    // stopped.
    EXPECT_FALSE(thread.shouldStop());
}

TEST(ThreadTest, RunResultsEndTheThread) {
    struct Case {
        int result;
        int expectedState;
    };
    // Both results end the thread after one turn, but only 0 moves the state to stopped. That is
    // why waitStop() is called for that case alone.
    const Case cases[] = {{0, kzq::Thread::kStopped}, {-1, kzq::Thread::kStarted}};
    for (const Case& c : cases) {
        auto* thread = new ScriptedThread(c.result);
        ASSERT_TRUE(thread->start());
        waitForTurns(*thread, 1);
        // A turn takes about 1 ms, so 50 ms are plenty for an unwanted second turn to show, and
        // for the state to settle after the count.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        EXPECT_EQ(thread->turns.load(), 1) << "result " << c.result;
        EXPECT_EQ(thread->state(), c.expectedState) << "result " << c.result;
        if (c.expectedState == kzq::Thread::kStopped) {
            thread->waitStop();
            delete thread;
        } else {
            delete thread;  // its body has returned; nobody waits for it
        }
    }
}

TEST(ThreadTest, StateBeforeStartAndCurrentThread) {
    ScriptedThread thread(0);
    EXPECT_EQ(thread.state(), kzq::Thread::kCreated);
    EXPECT_EQ(thread.getId(), pthread_t{0});
    EXPECT_FALSE(thread.isCurrentThread());
}

TEST(ThreadTest, MainThreadIsUnknownUntilRecorded) {
    // Holds only if nothing earlier in this process has recorded the main thread.
    EXPECT_FALSE(kzq::Thread::isInMainThread());
    bool otherBefore = true;
    std::thread([&] { otherBefore = kzq::Thread::isInMainThread(); }).join();
    EXPECT_FALSE(otherBefore);

    kzq::Thread::recordMainThreadId();
    EXPECT_TRUE(kzq::Thread::isInMainThread());
    bool otherAfter = true;
    std::thread([&] { otherAfter = kzq::Thread::isInMainThread(); }).join();
    EXPECT_FALSE(otherAfter);
}

TEST(BlockingQueueTest, PopWithoutWaitingForAnItemTimesOut) {
    kzq::BlockingQueue<int> queue;
    int out = 0;
    const auto start = Clock::now();
    // With false as the last argument, pop gives up after one timeout. True makes it wait on until
    // an item comes.
    EXPECT_FALSE(queue.pop(out, 100, false));
    EXPECT_GE(msSince(start), 90);
    EXPECT_FALSE(queue.tryPop(out));
}

TEST(BlockingQueueTest, PopUntilItemReturnsOnlyWithAnItem) {
    kzq::BlockingQueue<int> queue;
    std::thread producer([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(120));
        queue.push(7);
    });
    int out = 0;
    // The item arrives after about 120 ms, six times the 20 ms timeout.
    EXPECT_TRUE(queue.pop(out, 20, true));  // several timed waits, then the item
    EXPECT_EQ(out, 7);
    producer.join();
}

TEST(BlockingQueueTest, ItemsComeOutInOrderAcrossThreads) {
    kzq::BlockingQueue<int> queue;
    constexpr int kItems = 2000;
    std::vector<int> received;
    std::thread consumer([&] {
        int item = 0;
        while (static_cast<int>(received.size()) < kItems) {
            // A timeout only leads to another try, so a slow producer does not end the loop early.
            // The main thread reads received after the join.
            if (queue.pop(item, 1000, false)) received.push_back(item);
        }
    });
    for (int i = 0; i < kItems; ++i) queue.push(i);
    consumer.join();
    ASSERT_EQ(received.size(), static_cast<size_t>(kItems));
    for (int i = 0; i < kItems; ++i) ASSERT_EQ(received[static_cast<size_t>(i)], i);
}

TEST(SemaphoreTest, WaitBlocksUntilPost) {
    kzq::Semaphore semaphore(1);
    semaphore.wait();  // the initial count
    std::atomic<bool> passed{false};
    std::thread waiter([&] {
        semaphore.wait();
        passed = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(passed.load());
    semaphore.post();
    waiter.join();
    EXPECT_TRUE(passed.load());
}

TEST(CountDownLatchTest, OpensWhenCountReachesZero) {
    kzq::CountDownLatch latch;
    latch.init(3);
    std::atomic<int> counted{0};
    std::vector<std::thread> workers;
    for (int i = 0; i < 3; ++i) {
        workers.emplace_back([&] {
            // Counted before countDown(), so all three increments are done by the time the latch
            // opens.
            ++counted;
            latch.countDown();
        });
    }
    latch.wait();
    EXPECT_EQ(counted.load(), 3);
    // An open latch does not mean the workers have ended. They are joined before the vector is
    // destroyed, since destroying a joinable std::thread ends the program.
    for (auto& worker : workers) worker.join();
    latch.wait();  // stays open
    kzq::CountDownLatch closed;
    closed.init(0);
    closed.wait();  // 0 or less: at once
}

}  // namespace
