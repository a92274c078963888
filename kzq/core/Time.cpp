/*
 * Takes each value from a single gettimeofday reading, so its seconds and microseconds belong to
 * the same moment.
 */
#include "kzq/core/Time.h"

#include <sys/time.h>

namespace kzq {
namespace {

void now(int64_t& seconds, int64_t& microseconds) {
    timeval tv{};
    gettimeofday(&tv, nullptr);
    seconds = tv.tv_sec;
    microseconds = tv.tv_usec;
}

}  // namespace

int64_t Time::getTimeInSeconds() {
    int64_t s = 0, us = 0;
    now(s, us);
    return s;
}

int64_t Time::getTimeInMilliSeconds() {
    int64_t s = 0, us = 0;
    now(s, us);
    // A reading of 5 s and 1999 us gives 5001 ms.
    return toMilliSeconds(s, us);
}

int64_t Time::getTimeInMicroSeconds() {
    int64_t s = 0, us = 0;
    now(s, us);
    return s * 1000000 + us;
}

}  // namespace kzq
