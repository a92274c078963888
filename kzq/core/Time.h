// Wall-clock time since 1970-01-01 00:00 UTC. Follows changes of the device
// clock, so use it for timestamps, not for measuring intervals.
#pragma once

#include <cstdint>

namespace kzq {

class Time {
public:
    // Whole seconds of the wall clock.
    static int64_t getTimeInSeconds();
    // Seconds x 1000 + microseconds / 1000 (truncated).
    static int64_t getTimeInMilliSeconds();
    // Seconds x 1000000 + microseconds.
    static int64_t getTimeInMicroSeconds();

    // The millisecond rule on a given reading (exposed so it can be checked).
    static int64_t toMilliSeconds(int64_t seconds, int64_t microseconds) {
        return seconds * 1000 + microseconds / 1000;
    }
};

}  // namespace kzq
