// The base of timed callbacks run by kzq::Timer on its polling thread (never
// the game thread). Set interval and repeatCount, then hand the task to
// Timer::addTask; the task must outlive its schedule or be destroyed (which
// cancels it) on a thread other than the timer's, never from its own callbacks.
#pragma once

namespace kzq {

class Timer;
struct TimerRecord;

class TimerTask {
public:
    // 20 ms units per interval step: an interval of 5 fires every 100 ms.
    static constexpr int kIntervalUnitMs = 20;

    TimerTask() = default;
    // Cancels the task when it is scheduled.
    virtual ~TimerTask();
    TimerTask(const TimerTask&) = delete;
    TimerTask& operator=(const TimerTask&) = delete;

    // Before the first onTimer; false ends the task at once (no onTimer, no onFinish).
    virtual bool onStart() { return true; }
    // Each turn; false ends the task (no onFinish).
    virtual bool onTimer() { return true; }
    // After the last of repeatCount turns.
    virtual void onFinish() {}

    // Time between turns, in 20 ms units; the first turn comes one interval
    // after addTask, each next one an interval after the timer's time of the
    // turn before.
    int interval = 0;
    // Turns to run: -1 for ever; 0 or another negative value runs once.
    int repeatCount = 0;
    // The task's current scheduling; null when not scheduled. Guarded by the
    // timer's heap lock.
    TimerRecord* record = nullptr;

private:
    friend class Timer;
    // One turn; returns whether the task is to run again.
    bool runTaskByTimer();
    // One turn, then the record is put back on the schedule or deleted.
    void runByTimer();
};

}  // namespace kzq
