// The task pool and its task threads: each priority's queue has its own
// threads, tasks dropped for an unknown priority, stopping with and without
// waiting, and who deletes the tasks left in the queues.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/testing/LogCapture.h"
#include "kzq/core/TaskThread.h"
#include "kzq/core/ThreadPool.h"

namespace {

// Upper bound for waits that normally end quickly.
constexpr auto kLimit = std::chrono::seconds(10);

// Opens once; waiters block until then (bounded, so a fault cannot hang the test).
class Gate {
public:
    // open_ changes under the mutex, so a waiter cannot miss it between its check and its sleep.
    void open() {
        std::lock_guard<std::mutex> lock(mutex_);
        open_ = true;
        cond_.notify_all();
    }
    // Returns at once if the gate is already open, so either call may come first. False means the
    // limit passed with the gate still shut.
    bool wait() {
        std::unique_lock<std::mutex> lock(mutex_);
        return cond_.wait_for(lock, kLimit, [this] { return open_; });
    }

private:
    std::mutex mutex_;
    std::condition_variable cond_;
    bool open_ = false;
};

// What the tasks of one test did, in order.
class Journal {
public:
    void note(const std::string& entry) {
        std::lock_guard<std::mutex> lock(mutex_);
        entries_.push_back(entry);
        // Wakes all waiters, because each may be looking for a different entry.
        cond_.notify_all();
    }
    // Returns a copy, so a test can compare it while tasks go on noting.
    std::vector<std::string> entries() {
        std::lock_guard<std::mutex> lock(mutex_);
        return entries_;
    }
    bool has(const std::string& entry) {
        std::lock_guard<std::mutex> lock(mutex_);
        return std::find(entries_.begin(), entries_.end(), entry) != entries_.end();
    }
    // Searches the whole list, so an entry noted before the call counts as well. False means it
    // did not appear within the limit.
    bool waitFor(const std::string& entry) {
        std::unique_lock<std::mutex> lock(mutex_);
        return cond_.wait_for(lock, kLimit,
                              [&] { return std::find(entries_.begin(), entries_.end(), entry) != entries_.end(); });
    }

private:
    std::mutex mutex_;
    std::condition_variable cond_;
    std::vector<std::string> entries_;
};

// Notes "<name> ran" (after waiting at its gate, when it has one) and
// "<name> deleted".
class NotingTask : public kzq::ThreadPoolTask {
public:
    // The journal and the gate are borrowed and must outlive the task, whose destructor still
    // writes to the journal. The tests therefore declare both before the pool.
    NotingTask(Journal& journal, std::string name, int priority, bool autoDelete, Gate* gate = nullptr)
        : kzq::ThreadPoolTask(priority, autoDelete), journal_(journal), name_(std::move(name)), gate_(gate) {}
    ~NotingTask() override { journal_.note(name_ + " deleted"); }
    void run() override {
        if (gate_ != nullptr) {
            // Noted before blocking. A test that has seen this entry knows that the thread is
            // taken and that tasks queued later on a single-thread queue stay queued.
            journal_.note(name_ + " waiting");
            gate_->wait();
        }
        journal_.note(name_ + " ran");
    }

private:
    Journal& journal_;
    std::string name_;
    Gate* gate_;
};

// A pool whose threads a test can watch.
class WatchedPool : public kzq::ThreadPool {
public:
    // True only while a stop has been requested of all threads and none has ended yet. A thread
    // that had already stopped would make it false, so the caller must hold a task at a gate
    // meanwhile.
    bool allStopRequested() {
        for (kzq::TaskThread* thread : threads) {
            if (thread->state() != kzq::Thread::kStopRequested) return false;
        }
        return true;
    }
};

TEST(ThreadPoolTest, EachPriorityHasItsOwnThreadsAndUnknownPrioritiesDropTheTask) {
    Journal journal;
    Gate gate;
    WatchedPool pool;
    // Each pair is a priority and its number of threads.
    pool.init({{0, 1}, {1, 2}});
    ASSERT_TRUE(pool.start());
    // Priority 0's only thread is held; priority 1 goes on regardless.
    pool.addTask(new NotingTask(journal, "held", 0, true, &gate));
    ASSERT_TRUE(journal.waitFor("held waiting"));
    pool.addTask(new NotingTask(journal, "behind", 0, true));
    // The priority given to addTask wins over the task's own 0. In queue 0 this task would be
    // stuck behind the held one.
    pool.addTask(1, new NotingTask(journal, "p1 first", 0, true));
    pool.addTask(new NotingTask(journal, "p1 second", 1, true));
    EXPECT_TRUE(journal.waitFor("p1 first ran"));
    EXPECT_TRUE(journal.waitFor("p1 second ran"));
    EXPECT_FALSE(journal.has("behind ran"));

    engine::testing::LogCapture log;
    auto* dropped = new NotingTask(journal, "dropped", 7, true);
    pool.addTask(dropped);
    EXPECT_TRUE(log.contains("error:ThreadPool::addTask invalid priority=7"));
    gate.open();
    EXPECT_TRUE(journal.waitFor("behind ran"));
    // After a waiting stop no task is still running, so an entry missing below is missing for good
    // and not just late.
    pool.stop(true);
    EXPECT_FALSE(journal.has("dropped ran"));
    EXPECT_FALSE(journal.has("dropped deleted")) << "a dropped task is left to its owner";
    delete dropped;
}

TEST(ThreadPoolTest, StopWaitsForTheRunningTaskAndDeletesOnlyAutoDeleteTasksLeft) {
    Journal journal;
    Gate gate;
    WatchedPool pool;
    pool.init({{0, 1}});
    ASSERT_TRUE(pool.start());
    pool.addTask(new NotingTask(journal, "running", 0, true, &gate));
    ASSERT_TRUE(journal.waitFor("running waiting"));
    pool.addTask(new NotingTask(journal, "queued auto", 0, true));
    // Without auto-delete the pool lets go of the task but does not free it, so the test keeps the
    // pointer.
    auto* owned = new NotingTask(journal, "queued owned", 0, false);
    pool.addTask(owned);

    // stop(true) blocks until the held task ends, and only this thread opens the gate, so the call
    // needs a thread of its own.
    std::thread stopper([&] {
        pool.stop(true);
        journal.note("stop returned");
    });
    while (!pool.allStopRequested()) std::this_thread::yield();
    // Opened only after the stop request, so the worker ends after its current task and never runs
    // "queued auto".
    gate.open();
    stopper.join();
    // "queued auto" is deleted without having run, and before stop returns. "queued owned" is
    // absent because its destructor has not run yet.
    const std::vector<std::string> expected = {"running waiting", "running ran", "running deleted",
                                               "queued auto deleted", "stop returned"};
    EXPECT_EQ(journal.entries(), expected);
    delete owned;
}

TEST(ThreadPoolTest, StopWithoutWaitingReturnsWhileATaskStillRuns) {
    Journal journal;
    Gate gate;
    {
        WatchedPool pool;
        // Priorities need not be consecutive. The thread of priority 3 stays idle and must not
        // hold up the stop.
        pool.init({{0, 1}, {3, 1}});
        ASSERT_TRUE(pool.start());
        pool.addTask(new NotingTask(journal, "running", 0, true, &gate));
        ASSERT_TRUE(journal.waitFor("running waiting"));
        pool.addTask(new NotingTask(journal, "queued", 0, true));
        pool.stop(false);
        // The queue is already emptied when stop(false) returns, while the running task is still
        // at its gate.
        EXPECT_EQ(journal.entries(), (std::vector<std::string>{"running waiting", "queued deleted"}));
        // Must come before the pool goes out of scope, or its destructor would wait until the
        // gate's time limit.
        gate.open();
        // The pool's destructor waits for the task it still runs.
    }
    EXPECT_TRUE(journal.has("running ran"));
    EXPECT_TRUE(journal.has("running deleted"));
}

TEST(TaskThreadTest, AThreadOwningItsQueueStopsBeforeTheQueueIsFreed) {
    Journal journal;
    Gate gate;
    // The true hands the queue to the thread, which frees it in its destructor. That makes the
    // order matter: the running task has to end first.
    auto* thread = new kzq::TaskThread(new kzq::TaskThread::Queue(), true, 2000);
    ASSERT_TRUE(thread->start());
    thread->addTask(new NotingTask(journal, "running", 0, true, &gate));
    ASSERT_TRUE(journal.waitFor("running waiting"));
    thread->addTask(new NotingTask(journal, "queued auto", 0, true));
    auto* owned = new NotingTask(journal, "queued owned", 0, false);
    thread->addTask(owned);

    std::thread destroyer([&] {
        delete thread;
        journal.note("destroyed");
    });
    // The destructor asks the thread to stop, then waits for the task it runs.
    const auto deadline = std::chrono::steady_clock::now() + kLimit;
    while (!journal.has("destroyed") && thread->state() != kzq::Thread::kStopRequested &&
           std::chrono::steady_clock::now() < deadline) {
        std::this_thread::yield();
    }
    // The gate is still shut, so the running task cannot have ended and the destructor must still
    // be waiting.
    EXPECT_FALSE(journal.has("destroyed")) << "the queue was freed under a running task";
    gate.open();
    destroyer.join();
    const std::vector<std::string> expected = {"running waiting", "running ran", "running deleted",
                                               "queued auto deleted", "destroyed"};
    EXPECT_EQ(journal.entries(), expected);
    delete owned;

    // Never started: nothing to wait for; the queue is drained the same way.
    auto* idle = new kzq::TaskThread(new kzq::TaskThread::Queue(), true, 2000);
    // Adding works before start(). The task waits in the queue and is deleted without running.
    idle->addTask(new NotingTask(journal, "idle auto", 0, true));
    delete idle;
    EXPECT_TRUE(journal.has("idle auto deleted"));
    EXPECT_FALSE(journal.has("idle auto ran"));
}

}  // namespace
