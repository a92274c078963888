// Condition variable with a millisecond time-out, used with a held kzq::Mutex.
// Wake-ups may be spurious: callers always re-test their own condition.
// Timed waits run on the monotonic clock, so a change of the device clock
// neither stretches nor cuts them.
#pragma once

#include <pthread.h>

#include <cstdint>

namespace kzq {

class Mutex;

class Cond {
public:
    Cond();
    ~Cond();
    Cond(const Cond&) = delete;
    Cond& operator=(const Cond&) = delete;

    // Releases mutex while waiting and holds it again on return. ms > 0 waits
    // at most that many milliseconds; 0 or less waits without limit.
    void wait(Mutex& mutex, int ms);
    // Waits until woken or until the monotonic clock reaches deadlineNs
    // (nanoseconds, see monotonicNanos). Returns false on the time-out.
    bool waitUntil(Mutex& mutex, int64_t deadlineNs);
    void signal();
    void broadcast();

    // Nanoseconds of the monotonic clock the timed waits use.
    static int64_t monotonicNanos();

private:
    pthread_cond_t cond_;
};

}  // namespace kzq
