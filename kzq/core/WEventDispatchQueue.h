// The game-thread hand-over: other threads' dispatches wait here until the game
// thread drains the queue once per frame and runs their listeners.
//
// A poster blocks from add() until the drain has delivered its event, so the
// event may live on the poster's stack. The drain holds the queue's lock through
// the listeners: a thread handing over meanwhile blocks in add() and its event
// is delivered by the next frame's drain. Nothing times out: until the frame
// scheduler drives update(), every post from another thread stays blocked.
// The game thread itself never waits here (its dispatches run at once).
#pragma once

#include <atomic>
#include <cstddef>
#include <deque>
#include <utility>

#include "kzq/core/Mutex.h"

namespace kzq {

class WEvent;
class WEventDispatcher;

class WEventDispatchQueue {
public:
    // The single queue, built on first use and kept until the process ends.
    static WEventDispatchQueue& getInstance();

    WEventDispatchQueue(const WEventDispatchQueue&) = delete;
    WEventDispatchQueue& operator=(const WEventDispatchQueue&) = delete;

    // Appends a handed-over event; called by dispatchEvent on another thread,
    // which then waits on the event's signal.
    void add(WEventDispatcher* dispatcher, WEvent* event);
    // The per-frame drain, driven by the frame scheduler on the game thread
    // (dt in seconds, unused): delivers every waiting event in the order of
    // the add() calls and releases each poster right after its listeners ran.
    // Costs one flag test when nothing waits. Called on any other thread (or
    // before the game thread is recorded) it logs an "error:" line and
    // drains nothing. Not to be called from a listener (the lock is held).
    void update(float dt);
    // Number of handed-over events waiting (a snapshot).
    size_t pendingCount();

private:
    WEventDispatchQueue() = default;
    ~WEventDispatchQueue() = default;

    // Read without the lock by update(): a hand-over racing with the test is
    // drained in the next frame.
    std::atomic<bool> empty_{true};
    std::deque<std::pair<WEventDispatcher*, WEvent*>> pending_;
    Mutex mutex_;
};

}  // namespace kzq
