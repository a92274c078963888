// First-in-first-out queue shared between threads, with a timed pop.
#pragma once

#include <deque>
#include <utility>

#include "kzq/core/Cond.h"
#include "kzq/core/Mutex.h"
#include "kzq/core/ScopedMutex.h"

namespace kzq {

template <typename T>
class BlockingQueue {
public:
    BlockingQueue() = default;
    BlockingQueue(const BlockingQueue&) = delete;
    BlockingQueue& operator=(const BlockingQueue&) = delete;

    // Appends at the back; wakes every reader when the queue was empty, so a
    // burst of pushes into a busy queue costs one wake-up.
    void push(const T& item) {
        ScopedMutex lock(mutex_);
        const bool wasEmpty = items_.empty();
        items_.push_back(item);
        if (wasEmpty) cond_.broadcast();
    }

    // waitUntilItem true: returns only with an item, each wait limited to ms
    // (0 or less: no limit). false: waits once (at most ms) for an item and
    // returns false if there is still none.
    bool pop(T& out, int ms, bool waitUntilItem) {
        ScopedMutex lock(mutex_);
        if (waitUntilItem) {
            while (items_.empty()) cond_.wait(mutex_, ms);
        } else if (items_.empty()) {
            cond_.wait(mutex_, ms);
            if (items_.empty()) return false;
        }
        out = std::move(items_.front());
        items_.pop_front();
        return true;
    }

    // Takes the front item when there is one; never blocks.
    bool tryPop(T& out) {
        ScopedMutex lock(mutex_);
        if (items_.empty()) return false;
        out = std::move(items_.front());
        items_.pop_front();
        return true;
    }

    // Number of queued items (a snapshot).
    size_t size() {
        ScopedMutex lock(mutex_);
        return items_.size();
    }

private:
    std::deque<T> items_;
    Mutex mutex_;
    Cond cond_;
};

}  // namespace kzq
