/*
 * Polls a heap of TimerRecords, sleeping a millisecond before each poll, and runs the tasks that
 * are due. addTask() makes a record, run() takes it off the heap when due, and runByTimer() puts
 * it back or deletes it. Cancelling only marks the record, which may sit deep in the heap or in a
 * poll's due list, and it is freed when its turn comes. heapMutex guards heap and records,
 * timeMutex the clock.
 */
#include "kzq/core/Timer.h"

#include <unistd.h>

#include <vector>

#include "kzq/core/Cond.h"
#include "kzq/core/ScopedMutex.h"
#include "kzq/core/TimerThread.h"

namespace kzq {
namespace {

constexpr int64_t kNanosPerMilli = 1000000;
constexpr useconds_t kPollSleepMicros = 1000;

std::atomic<Timer*> g_timer{nullptr};
// The polling thread; runs until the process ends.
std::atomic<TimerThread*> g_timerThread{nullptr};

}  // namespace

Timer& Timer::getInstance() {
    static Timer* const instance = [] {
        auto* timer = new Timer();
        g_timer.store(timer);
        // The new thread's first getInstance() call waits until this initializer returns, so
        // start() must not wait for a poll.
        timer->start();
        return timer;
    }();
    return *instance;
}

Timer* Timer::builtInstance() { return g_timer.load(); }

Timer::Timer() : heap(&Timer::compareTask) { now.store(readClock()); }

void Timer::start() {
    auto* thread = new TimerThread();
    // Stored before the thread starts, so isInTimerThread() already recognises it in the first
    // callback.
    g_timerThread.store(thread);
    thread->start();
}

int64_t Timer::readClock() const { return clock_ ? clock_() : Cond::monotonicNanos() / kNanosPerMilli; }

void Timer::setClock(Clock clock) {
    Timer& timer = getInstance();
    ScopedMutex lock(timer.timeMutex);
    timer.clock_ = std::move(clock);
    timer.now.store(timer.readClock());
}

void Timer::updateTime() {
    ScopedMutex lock(timeMutex);
    now.store(readClock());
}

int64_t Timer::getTimeInMilliSeconds() { return now.load(); }

bool Timer::isInTimerThread() {
    const TimerThread* thread = g_timerThread.load();
    return thread != nullptr && thread->isCurrentThread();
}

bool Timer::compareTask(TimerRecord const* const& a, TimerRecord const* const& b) { return b->dueTime < a->dueTime; }

void Timer::addTask(TimerTask* task) {
    auto* record = new TimerRecord();
    record->task = task;
    record->remaining = task->repeatCount;
    record->interval = task->interval;
    ScopedMutex lock(heapMutex);
    task->record = record;
    addRecord(record);
}

void Timer::addRecord(TimerRecord* record) {
    ScopedMutex lock(heapMutex);
    // An interval of 5 added at time 1000 is due at 1100.
    record->dueTime = now.load() + static_cast<int64_t>(record->interval) * TimerTask::kIntervalUnitMs;
    heap.push(record);
}

void Timer::delTask(TimerTask* task) {
    // A poll holds this lock through its callbacks, so a cancel from another thread returns only
    // once the running poll has ended.
    ScopedMutex lock(heapMutex);
    if (task->record == nullptr) return;
    task->record->cancelled = true;
    task->record = nullptr;
}

int Timer::run() {
    // Sleeps before taking the heap lock, so other threads can add and cancel tasks between polls.
    usleep(kPollSleepMicros);
    updateTime();
    ScopedMutex lock(heapMutex);
    const int64_t time = now.load();
    // Take every record due by now first: one put back during the poll (an
    // interval of 0) waits for the next poll rather than running for ever.
    std::vector<TimerRecord*> due;
    while (!heap.empty() && heap.first()->dueTime <= time) {
        due.push_back(heap.first());
        heap.pop();
    }
    for (TimerRecord* record : due) {
        // A callback earlier in this poll may have cancelled it.
        if (record->cancelled) {
            delete record;
        } else {
            record->task->runByTimer();
        }
    }
    return 1;
}

TimerTask::~TimerTask() {
    if (Timer* timer = Timer::builtInstance()) timer->delTask(this);
}

bool TimerTask::runTaskByTimer() {
    // Kept in a local because a callback that cancels the task clears the member.
    TimerRecord* const current = record;
    // A repeatCount of 3 leaves 2, 1, 0 and finishes on the third turn; 0 and -1 are not counted
    // down.
    if (current->remaining > 0) --current->remaining;
    if (current->firstRun) {
        current->firstRun = false;
        if (!onStart()) return false;
    }
    if (!onTimer()) return false;
    if (current->remaining > 0 || current->remaining == -1) return true;
    onFinish();
    return false;
}

void TimerTask::runByTimer() {
    TimerRecord* const current = record;
    if (runTaskByTimer() && !current->cancelled) {
        Timer::getInstance().addRecord(current);
        return;
    }
    // After a cancel the member is already null, or holds a new record if a callback added the
    // task again.
    if (!current->cancelled) record = nullptr;
    delete current;
}

int TimerThread::run() { return Timer::getInstance().run(); }

}  // namespace kzq
