/*
 * Wraps an unnamed POSIX semaphore; a call that fails is logged and the method then returns
 * normally, so callers get no sign of it.
 */
#include "kzq/core/Semaphore.h"

#include <cerrno>

#include "engine/Log.h"

namespace kzq {

Semaphore::Semaphore(unsigned int initial) {
    if (sem_init(&sem_, 0, initial) != 0) engine::log("error:sem_init failed");
}

Semaphore::~Semaphore() {
    if (sem_destroy(&sem_) != 0) engine::log("error:sem_destroy failed");
}

void Semaphore::wait() {
    if (sem_wait(&sem_) != 0) engine::log("error:sem_wait failed with errno=%d", errno);
}

void Semaphore::post() {
    if (sem_post(&sem_) != 0) engine::log("error:sem_post failed");
}

}  // namespace kzq
