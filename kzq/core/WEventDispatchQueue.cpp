#include "kzq/core/WEventDispatchQueue.h"

#include "engine/Log.h"
#include "kzq/core/ScopedMutex.h"
#include "kzq/core/Thread.h"
#include "kzq/core/WEvent.h"
#include "kzq/core/WEventDispatcher.h"

namespace kzq {

WEventDispatchQueue& WEventDispatchQueue::getInstance() {
    // Never destroyed: posters may still be blocked on it while the process
    // ends, and a destroyed lock would turn their wake-up into a crash.
    static WEventDispatchQueue* const instance = new WEventDispatchQueue();
    return *instance;
}

void WEventDispatchQueue::add(WEventDispatcher* dispatcher, WEvent* event) {
    ScopedMutex lock(mutex_);
    pending_.emplace_back(dispatcher, event);
    empty_.store(false, std::memory_order_release);
}

void WEventDispatchQueue::update(float /*dt*/) {
    if (empty_.load(std::memory_order_acquire)) return;
    if (!Thread::isInMainThread()) {
        // Listeners run on the game thread only; delivering here would race
        // with it over the listener tables.
        engine::log("error:WEventDispatchQueue::update, not on the game thread");
        return;
    }
    ScopedMutex lock(mutex_);
    if (empty_.load(std::memory_order_relaxed)) return;
    while (!pending_.empty()) {
        const auto item = pending_.front();
        pending_.pop_front();
        item.first->deliver(item.second);
        // The poster may free the event as soon as it wakes: no use after this.
        item.second->signal.broadcast();
    }
    empty_.store(true, std::memory_order_relaxed);
}

size_t WEventDispatchQueue::pendingCount() {
    ScopedMutex lock(mutex_);
    return pending_.size();
}

}  // namespace kzq
