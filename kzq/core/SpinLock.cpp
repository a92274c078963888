#include "kzq/core/SpinLock.h"

#include <sched.h>

namespace kzq {
namespace {

// About a microsecond of waiting before the processor is given up: a holder
// that runs is done long before; one that was preempted needs its core back.
constexpr int kSpinsBeforeYield = 64;

inline void cpuRelax() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#elif defined(__aarch64__) || defined(__arm__)
    asm volatile("yield");
#endif
}

}  // namespace

void SpinLock::lockContended() {
    for (int spins = 0;; ++spins) {
        // Wait reading, so waiters do not fight over the cache line, then try.
        if (!locked_.load(std::memory_order_relaxed) && !locked_.exchange(true, std::memory_order_acquire)) return;
        if (spins < kSpinsBeforeYield) {
            cpuRelax();
        } else {
            sched_yield();
        }
    }
}

}  // namespace kzq
