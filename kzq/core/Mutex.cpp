/*
 * Wraps a POSIX mutex; a failed init, destroy, lock or unlock ends in a log line, and the caller
 * is not told.
 */
#include "kzq/core/Mutex.h"

#include "engine/Log.h"

namespace kzq {

Mutex::Mutex(bool recursive) {
    int rc;
    if (recursive) {
        pthread_mutexattr_t attr;
        pthread_mutexattr_init(&attr);
        pthread_mutexattr_settype(&attr, PTHREAD_MUTEX_RECURSIVE);
        rc = pthread_mutex_init(&mutex_, &attr);
        // The attributes are only needed during pthread_mutex_init, so they can go as soon as it
        // returns.
        pthread_mutexattr_destroy(&attr);
    } else {
        rc = pthread_mutex_init(&mutex_, nullptr);
    }
    if (rc != 0) engine::log("error:pthread_mutex_init failed");
}

Mutex::~Mutex() {
    // No thread may still hold the mutex here.
    if (pthread_mutex_destroy(&mutex_) != 0) engine::log("error:pthread_mutex_destroy failed");
}

void Mutex::lock() {
    if (pthread_mutex_lock(&mutex_) != 0) engine::log("error:pthread_mutex_lock failed");
}

void Mutex::unlock() {
    if (pthread_mutex_unlock(&mutex_) != 0) engine::log("error:pthread_mutex_unlock failed");
}

}  // namespace kzq
