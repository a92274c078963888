#include "kzq/core/CountDownLatch.h"

#include "kzq/core/ScopedMutex.h"

namespace kzq {

void CountDownLatch::init(int count) {
    ScopedMutex lock(mutex_);
    count_ = count;
}

void CountDownLatch::countDown() {
    ScopedMutex lock(mutex_);
    const int before = count_;
    --count_;
    if (before <= 1) cond_.broadcast();
}

void CountDownLatch::wait() {
    ScopedMutex lock(mutex_);
    while (count_ > 0) cond_.wait(mutex_, 0);
}

}  // namespace kzq
