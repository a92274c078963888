// A detached worker thread that calls its virtual run() in turns, with a small
// cooperative stop protocol, and the record of which thread is the game thread.
// Nobody joins a kzq::Thread: its owner deletes it after waitStop(), or never.
#pragma once

#include <pthread.h>

#include <atomic>

#include "kzq/core/Cond.h"
#include "kzq/core/Mutex.h"

namespace kzq {

class Thread {
public:
    // Values of state().
    enum State { kCreated = 0, kStarted = 1, kStopRequested = 2, kStopped = 3 };

    Thread();
    virtual ~Thread();
    Thread(const Thread&) = delete;
    Thread& operator=(const Thread&) = delete;

    // Creates the detached thread, which runs threadProc(this). Returns false
    // (and logs) when the thread cannot be created; the state is 1 either way.
    bool start();
    // Asks the thread to stop after its current turn; returns at once. A
    // stopped thread stays stopped.
    void stop();
    // Whether a stop has been requested (state 2).
    bool shouldStop();
    // Blocks until the thread has stopped (state 3). Never call it for a thread
    // whose run() returned a negative value.
    void waitStop();
    // The current state, read under the thread's lock.
    int state();

    pthread_t getId() const { return id_.load(); }
    // Whether the calling thread is this one.
    bool isCurrentThread() const;
    static pthread_t getCurrentThreadId() { return pthread_self(); }

    // Records the calling thread as the game thread; called once by start-up.
    static void recordMainThreadId();
    // Whether the calling thread is the recorded game thread (false until recorded).
    static bool isInMainThread();
    // Whether recordMainThreadId() has run.
    static bool mainThreadRecorded() { return _mainThreadRecorded.load(); }
    // Whether this thread is the recorded game thread.
    bool isMainThread() const;

protected:
    // One turn of work: > 0 asks for another turn, 0 ends the thread normally,
    // < 0 ends it at once without marking it stopped.
    virtual int run() = 0;
    // Marks the thread stopped and wakes waitStop(); called on the way out.
    void doStop();

private:
    static void* threadProc(void* self);

    std::atomic<pthread_t> id_{0};
    int state_ = kCreated;
    Mutex mutex_;
    Cond cond_;

    static std::atomic<pthread_t> _mainThreadId;
    static std::atomic<bool> _mainThreadRecorded;
};

}  // namespace kzq
