#include "kzq/core/Cond.h"

#include <cerrno>
#include <ctime>

#include "engine/Log.h"
#include "kzq/core/Mutex.h"

namespace kzq {
namespace {

constexpr int64_t kNanosPerSecond = 1000000000;
constexpr int64_t kNanosPerMilli = 1000000;

}  // namespace

Cond::Cond() {
    pthread_condattr_t attr;
    pthread_condattr_init(&attr);
    pthread_condattr_setclock(&attr, CLOCK_MONOTONIC);
    if (pthread_cond_init(&cond_, &attr) != 0) engine::log("error:pthread_cond_init failed");
    pthread_condattr_destroy(&attr);
}

Cond::~Cond() {
    if (pthread_cond_destroy(&cond_) != 0) engine::log("error:pthread_cond_destory failed");
}

int64_t Cond::monotonicNanos() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<int64_t>(ts.tv_sec) * kNanosPerSecond + ts.tv_nsec;
}

void Cond::wait(Mutex& mutex, int ms) {
    if (ms <= 0) {
        if (pthread_cond_wait(&cond_, &mutex.mutex_) != 0) engine::log("error:pthread_cond_wait failed");
        return;
    }
    // 64-bit deadline: any positive int of milliseconds is honoured in full.
    waitUntil(mutex, monotonicNanos() + static_cast<int64_t>(ms) * kNanosPerMilli);
}

bool Cond::waitUntil(Mutex& mutex, int64_t deadlineNs) {
    timespec deadline{};
    deadline.tv_sec = static_cast<time_t>(deadlineNs / kNanosPerSecond);
    deadline.tv_nsec = static_cast<long>(deadlineNs % kNanosPerSecond);
    const int rc = pthread_cond_timedwait(&cond_, &mutex.mutex_, &deadline);
    if (rc == ETIMEDOUT) return false;
    if (rc != 0) engine::log("error:pthread_cond_timedwait failed");
    return true;
}

void Cond::signal() {
    if (pthread_cond_signal(&cond_) != 0) engine::log("error:pthread_cond_signal failed");
}

void Cond::broadcast() {
    if (pthread_cond_broadcast(&cond_) != 0) engine::log("error:pthread_cond_broadcast failed");
}

}  // namespace kzq
