// The process-wide timer service: one polling thread that runs timer tasks
// at their due times, ordered by a heap of due times on a monotonic clock (a
// change of the device clock neither stalls nor hurries it).
//
// Threads: addTask and delTask may be called from any thread, including
// from inside task callbacks (the heap lock is recursive). Callbacks run on
// the polling thread with the heap lock held.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>

#include "kzq/core/Heap.h"
#include "kzq/core/Mutex.h"
#include "kzq/core/TimerRecord.h"
#include "kzq/core/TimerTask.h"

namespace kzq {

class Timer {
public:
    // A clock in milliseconds.
    using Clock = std::function<int64_t()>;

    // The one timer; built, and its polling thread started, on first use.
    static Timer& getInstance();

    // Schedules the task: its first turn is due one interval from now.
    void addTask(TimerTask* task);
    // Cancels the task's schedule; its callbacks are not called again (the
    // timer frees the record later). Nothing for a task not scheduled.
    void delTask(TimerTask* task);
    // The timer's clock at its last poll, in milliseconds (monotonic, from an
    // arbitrary origin).
    int64_t getTimeInMilliSeconds();
    // Whether the calling thread is the polling thread.
    static bool isInTimerThread();
    // Replaces the clock the timer reads and reads it at once (tests step
    // their own); an empty function restores the monotonic clock.
    static void setClock(Clock clock);

    // One poll: sleep 1 ms, read the clock, then run every record due by now,
    // earliest first; records put back during the poll wait for the next one.
    // Always 1 (the polling thread runs for ever).
    int run();

    // Heap order: true when b is due strictly earlier than a.
    static bool compareTask(TimerRecord const* const& a, TimerRecord const* const& b);

private:
    friend class TimerTask;
    Timer();
    void start();
    void updateTime();
    int64_t readClock() const;
    // Puts the record on the heap, due one interval from now.
    void addRecord(TimerRecord* record);
    // The timer when it has been built, else null (a task's destructor needs
    // no timer when none was ever built).
    static Timer* builtInstance();

    Heap<TimerRecord*, bool (*)(TimerRecord const* const&, TimerRecord const* const&)> heap;
    Mutex heapMutex{true};
    // Written by the polling thread only; atomic because addRecord reads it
    // on the callers' threads.
    std::atomic<int64_t> now{0};
    // Guards the clock and the updates of now.
    Mutex timeMutex{true};
    Clock clock_;
};

}  // namespace kzq
