// The library's lock: one POSIX mutex, recursive only when asked for.
// Failures of the system calls are logged as "error:" lines, never thrown.
#pragma once

#include <pthread.h>

namespace kzq {

class Cond;

class Mutex {
public:
    // recursive true builds a recursive mutex; false a plain one.
    explicit Mutex(bool recursive = false);
    ~Mutex();
    Mutex(const Mutex&) = delete;
    Mutex& operator=(const Mutex&) = delete;

    void lock();
    void unlock();

private:
    friend class Cond;
    pthread_mutex_t mutex_;
};

}  // namespace kzq
