// One scheduling of a timer task, owned by the timer: made by Timer::addTask,
// deleted when it leaves the schedule. Guarded by the timer's heap lock.
#pragma once

#include <cstdint>

namespace kzq {

class TimerTask;

struct TimerRecord {
    TimerTask* task = nullptr;
    // Set until the task's first turn (which calls onStart).
    bool firstRun = true;
    // Turns left: the task's repeatCount at first, -1 for ever.
    int remaining = 0;
    // In units of 20 ms, copied from the task.
    int interval = 0;
    // When the next turn is due, in milliseconds of the timer's clock.
    int64_t dueTime = 0;
    // Set by delTask: the record leaves the schedule unrun.
    bool cancelled = false;
};

}  // namespace kzq
