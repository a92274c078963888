// A latch that opens when its count reaches 0. Complete, but nothing in the
// game uses it.
#pragma once

#include "kzq/core/Cond.h"
#include "kzq/core/Mutex.h"

namespace kzq {

class CountDownLatch {
public:
    CountDownLatch() = default;
    CountDownLatch(const CountDownLatch&) = delete;
    CountDownLatch& operator=(const CountDownLatch&) = delete;

    // Sets the count.
    void init(int count);
    // Lowers the count by one; wakes every waiter when it was 1 or less before.
    void countDown();
    // Returns at once when the count is 0 or less, else blocks until it is.
    void wait();

private:
    int count_ = 0;
    Mutex mutex_;
    Cond cond_;
};

}  // namespace kzq
