// The timer service on a clock the tests step: when turns are due, how many
// there are, how callbacks end a task, cancelling, and its thread. One test
// shows the service's own clock is the monotonic one.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "kzq/core/Cond.h"
#include "kzq/core/Heap.h"
#include "kzq/core/Time.h"
#include "kzq/core/Timer.h"

namespace {

using kzq::Timer;
constexpr auto kLimit = std::chrono::seconds(10);

bool waitUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + kLimit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

// Notes each callback ("start", "timer", "finish"); the answers and an extra
// action per onTimer call are the test's.
class NotingTask : public kzq::TimerTask {
public:
    NotingTask(int interval, int repeatCount) {
        this->interval = interval;
        this->repeatCount = repeatCount;
    }
    ~NotingTask() override { Timer::getInstance().delTask(this); }

    bool onStart() override {
        note("start");
        return startAnswer;
    }
    bool onTimer() override {
        note("timer");
        const int turn = ++turns;
        if (onTurn) onTurn(turn);
        return timerAnswer;
    }
    void onFinish() override {
        note("finish");
        finished = true;
    }

    std::vector<std::string> calls() {
        std::lock_guard<std::mutex> lock(mutex_);
        return calls_;
    }
    bool allOnTimerThread() const { return onTimerThread_.load(); }

    bool startAnswer = true;
    bool timerAnswer = true;
    std::function<void(int)> onTurn;
    std::atomic<int> turns{0};
    std::atomic<bool> finished{false};

private:
    void note(const char* call) {
        onTimerThread_ = onTimerThread_ && Timer::isInTimerThread();
        std::lock_guard<std::mutex> lock(mutex_);
        calls_.emplace_back(call);
    }

    std::mutex mutex_;
    std::vector<std::string> calls_;
    std::atomic<bool> onTimerThread_{true};
};

// A clock of the test's, in milliseconds, installed for each test.
class TimerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Timer::setClock([this] { return clock_.load(); });
    }
    void TearDown() override { Timer::setClock(nullptr); }

    void advance(int64_t ms) { clock_ += ms; }
    // Returns once the timer has finished a poll at the clock's present time,
    // so every turn due by now has run and no later one. (The probe's
    // destructor takes the timer's lock, which the poll holds until it ends.)
    void sync() {
        NotingTask probe(0, 1);
        Timer::getInstance().addTask(&probe);
        ASSERT_TRUE(waitUntil([&] { return probe.finished.load(); }));
    }

    std::atomic<int64_t> clock_{1000000};
};

TEST_F(TimerTest, RepeatCountSetsTheTurnsAndEachComesOneIntervalAfterTheLast) {
    struct Case {
        int repeatCount;
        int turns;
    };
    for (const Case& c : {Case{3, 3}, Case{1, 1}, Case{0, 1}, Case{-4, 1}}) {
        SCOPED_TRACE(c.repeatCount);
        NotingTask task(5, c.repeatCount);
        Timer::getInstance().addTask(&task);
        for (int turn = 1; turn <= c.turns + 1; ++turn) {
            advance(99);
            sync();
            EXPECT_EQ(task.turns.load(), turn - 1) << "early in turn " << turn;
            advance(1);
            sync();
            EXPECT_EQ(task.turns.load(), std::min(turn, c.turns)) << "turn " << turn;
        }
        std::vector<std::string> expected = {"start"};
        expected.insert(expected.end(), static_cast<size_t>(c.turns), "timer");
        expected.emplace_back("finish");
        EXPECT_EQ(task.calls(), expected);
        EXPECT_EQ(task.record, nullptr);
        EXPECT_TRUE(task.allOnTimerThread());
    }
    EXPECT_FALSE(Timer::isInTimerThread());
}

TEST_F(TimerTest, ALateTurnIsNotCaughtUpAndTheNextCountsFromIt) {
    NotingTask task(5, -1);
    Timer::getInstance().addTask(&task);
    advance(350);  // three intervals and a half in one step
    sync();
    EXPECT_EQ(task.turns.load(), 1);
    advance(99);
    sync();
    EXPECT_EQ(task.turns.load(), 1);
    advance(1);
    sync();
    EXPECT_EQ(task.turns.load(), 2);
    Timer::getInstance().delTask(&task);
}

TEST_F(TimerTest, ACallbackAnsweringFalseEndsTheTaskWithoutOnFinish) {
    struct Case {
        const char* name;
        bool startAnswer;
        bool timerAnswer;
        std::vector<std::string> calls;
    };
    const std::vector<Case> cases = {
        {"onStart false", false, true, {"start"}},
        {"onTimer false", true, false, {"start", "timer"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NotingTask task(1, -1);
        task.startAnswer = c.startAnswer;
        task.timerAnswer = c.timerAnswer;
        Timer::getInstance().addTask(&task);
        for (int i = 0; i < 3; ++i) {
            advance(20);
            sync();
        }
        EXPECT_EQ(task.calls(), c.calls);
        EXPECT_EQ(task.record, nullptr);
    }
}

TEST_F(TimerTest, DelTaskStopsATaskFromOutsideOrFromItsOwnOnTimer) {
    NotingTask outside(5, -1);
    Timer::getInstance().addTask(&outside);
    advance(50);
    sync();
    Timer::getInstance().delTask(&outside);
    EXPECT_EQ(outside.record, nullptr);

    NotingTask itself(5, -1);
    itself.onTurn = [&](int turn) {
        if (turn == 2) Timer::getInstance().delTask(&itself);
    };
    Timer::getInstance().addTask(&itself);
    for (int i = 0; i < 5; ++i) {
        advance(100);
        sync();
    }
    EXPECT_TRUE(outside.calls().empty()) << "cancelled before its first turn was due";
    EXPECT_EQ(itself.calls(), (std::vector<std::string>{"start", "timer", "timer"}));
    EXPECT_EQ(itself.record, nullptr);
}

TEST_F(TimerTest, ATaskWithoutIntervalRunsOncePerPollAndLeavesTheTimerFree) {
    NotingTask busy(0, -1);
    Timer::getInstance().addTask(&busy);
    ASSERT_TRUE(waitUntil([&] { return busy.turns.load() >= 3; }));
    // Were it run again within one poll, the poll would never end and this
    // call, which needs the timer's lock, would never return.
    std::atomic<bool> cancelled{false};
    std::thread canceller([&] {
        Timer::getInstance().delTask(&busy);
        cancelled = true;
    });
    const bool returned = waitUntil([&] { return cancelled.load(); });
    EXPECT_TRUE(returned);
    if (!returned) {
        canceller.detach();
        std::_Exit(1);
    }
    canceller.join();
}

TEST(TimerClockTest, TheTimersClockIsTheMonotonicOneNotTheWallClock) {
    Timer::setClock(nullptr);
    const int64_t before = kzq::Cond::monotonicNanos() / 1000000;
    const int64_t timer = Timer::getInstance().getTimeInMilliSeconds();
    const int64_t after = kzq::Cond::monotonicNanos() / 1000000;
    // Within one poll of the monotonic clock; the wall clock (which a change of
    // the device clock moves) lies decades away from it.
    EXPECT_GE(timer, before - 1000);
    EXPECT_LE(timer, after);
    EXPECT_GT(kzq::Time::getTimeInMilliSeconds() - timer, int64_t{1000} * 3600 * 24 * 365);
}

TEST(HeapTest, HandsOutElementsInTheComparisonsOrder) {
    kzq::Heap<int> earliestFirst([](const int& a, const int& b) { return b < a; });
    for (int v : {5, 1, 9, 3, 3, 7}) earliestFirst.push(v);
    std::vector<int> order;
    while (!earliestFirst.empty()) {
        order.push_back(earliestFirst.first());
        earliestFirst.pop();
    }
    EXPECT_EQ(order, (std::vector<int>{1, 3, 3, 5, 7, 9}));
    earliestFirst.pop();  // empty: nothing
    EXPECT_EQ(earliestFirst.size(), 0u);
}

}  // namespace
