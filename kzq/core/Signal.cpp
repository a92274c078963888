/*
 * Keeps a flag under a mutex and waits on a condition variable in a loop, so only the flag or the
 * deadline ends a wait.
 */
#include "kzq/core/Signal.h"

#include "kzq/core/ScopedMutex.h"

namespace kzq {

Signal::Signal(bool autoReset) : autoReset_(autoReset) {}

void Signal::wait(int ms) {
    ScopedMutex lock(mutex_);
    if (ms > 0) {
        // Widened before multiplying: 3000 ms is already 3,000,000,000 ns, too much for a 32-bit
        // int.
        const int64_t deadline = Cond::monotonicNanos() + static_cast<int64_t>(ms) * 1000000;
        while (!signaled_) {
            if (!cond_.waitUntil(mutex_, deadline)) break;
        }
    } else {
        while (!signaled_) cond_.wait(mutex_, 0);
    }
    if (autoReset_) signaled_ = false;
}

void Signal::signal() {
    ScopedMutex lock(mutex_);
    signaled_ = true;
    cond_.signal();
}

void Signal::broadcast() {
    ScopedMutex lock(mutex_);
    signaled_ = true;
    cond_.broadcast();
}

}  // namespace kzq
