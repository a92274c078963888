// A lock for critical sections of a few instructions (one random word): one
// atomic exchange when free, a brief spin and then yielding the processor when held.
#pragma once

#include <atomic>

namespace kzq {

class SpinLock {
public:
    SpinLock() = default;
    SpinLock(const SpinLock&) = delete;
    SpinLock& operator=(const SpinLock&) = delete;

    // Not recursive: a thread that locks twice waits for ever.
    void lock() {
        if (!locked_.exchange(true, std::memory_order_acquire)) return;
        lockContended();
    }
    void unlock() { locked_.store(false, std::memory_order_release); }

private:
    void lockContended();

    std::atomic<bool> locked_{false};
};

// Holds a SpinLock for the lifetime of the scope.
class ScopedSpinLock {
public:
    explicit ScopedSpinLock(SpinLock& lock) : lock_(lock) { lock_.lock(); }
    ~ScopedSpinLock() { lock_.unlock(); }
    ScopedSpinLock(const ScopedSpinLock&) = delete;
    ScopedSpinLock& operator=(const ScopedSpinLock&) = delete;

private:
    SpinLock& lock_;
};

}  // namespace kzq
