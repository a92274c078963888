// Locks a kzq::Mutex for the lifetime of the scope.
#pragma once

#include "kzq/core/Mutex.h"

namespace kzq {

class ScopedMutex {
public:
    explicit ScopedMutex(Mutex& mutex) : mutex_(&mutex) { mutex_->lock(); }
    ~ScopedMutex() { mutex_->unlock(); }
    ScopedMutex(const ScopedMutex&) = delete;
    ScopedMutex& operator=(const ScopedMutex&) = delete;

private:
    Mutex* mutex_;
};

}  // namespace kzq
