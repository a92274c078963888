/*
 * Runs a subclass's run() in a loop on a detached pthread and tracks its life in state_, which
 * mutex_ guards once the thread exists. stop() only leaves a request that the loop reads between
 * turns; a normal exit goes through doStop(), which wakes waitStop(). The thread ids are atomics,
 * so the identity checks take no lock.
 */
#include "kzq/core/Thread.h"

#include "engine/Log.h"
#include "kzq/core/ScopedMutex.h"

namespace kzq {

std::atomic<pthread_t> Thread::_mainThreadId{0};
std::atomic<bool> Thread::_mainThreadRecorded{false};

Thread::Thread() = default;

Thread::~Thread() = default;

bool Thread::start() {
    state_ = kStarted;  // before the thread exists, so no lock is needed
    pthread_attr_t attr;
    pthread_attr_init(&attr);
    pthread_attr_setdetachstate(&attr, PTHREAD_CREATE_DETACHED);
    pthread_t tid;
    // Publish the id under the lock so run() sees it once it starts.
    mutex_.lock();
    const int rc = pthread_create(&tid, &attr, &Thread::threadProc, this);
    if (rc == 0) id_.store(tid);
    mutex_.unlock();
    pthread_attr_destroy(&attr);
    if (rc != 0) {
        engine::log("error:pthread_create failed");
        return false;
    }
    return true;
}

void* Thread::threadProc(void* self) {
    Thread* thread = static_cast<Thread*>(self);
    for (;;) {
        {
            // The first pass blocks here until start() releases the lock; if a stop was requested
            // by then, run() is never called.
            ScopedMutex lock(thread->mutex_);
            if (thread->state_ == kStopRequested) break;
        }
        const int result = thread->run();
        if (result < 0) return nullptr;  // ends at once: nobody is woken
        if (result == 0) break;
    }
    thread->doStop();
    return nullptr;
}

void Thread::stop() {
    ScopedMutex lock(mutex_);
    // Overwriting kStopped would leave a later waitStop() blocked for ever.
    if (state_ != kStopped) state_ = kStopRequested;
}

bool Thread::shouldStop() {
    ScopedMutex lock(mutex_);
    return state_ == kStopRequested;
}

void Thread::waitStop() {
    ScopedMutex lock(mutex_);
    while (state_ != kStopped) cond_.wait(mutex_, 0);
}

int Thread::state() {
    ScopedMutex lock(mutex_);
    return state_;
}

void Thread::doStop() {
    ScopedMutex lock(mutex_);
    state_ = kStopped;
    cond_.broadcast();
}

bool Thread::isCurrentThread() const {
    const pthread_t id = id_.load();
    // An id of 0 means start() has not created a thread yet.
    return id != 0 && pthread_equal(id, pthread_self());
}

void Thread::recordMainThreadId() {
    // Id before flag: whoever sees the flag set also reads the recorded id.
    _mainThreadId.store(pthread_self());
    _mainThreadRecorded.store(true);
}

bool Thread::isInMainThread() {
    return _mainThreadRecorded.load() && pthread_equal(_mainThreadId.load(), pthread_self());
}

bool Thread::isMainThread() const {
    const pthread_t id = id_.load();
    return id != 0 && _mainThreadRecorded.load() && pthread_equal(id, _mainThreadId.load());
}

}  // namespace kzq
