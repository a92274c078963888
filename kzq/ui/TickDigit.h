// An animated counting number (coin and win counters): counts its shown value to a
// new target over a given time on the frame scheduler and announces each change as
// an event on itself; its owner embeds it by value and turns `value` into text.
//
// Events: "kEventTypeTickDigitStart" when a count begins, "...Progress" on every tick
// that does not finish, "...End" when a count ends, when start() finds nothing to
// count, on stop() and on destruction. Game thread only.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/base/Ref.h"
#include "kzq/core/WEventDispatcher.h"

namespace kzq {

class TickDigit : public engine::Ref, public WEventDispatcher {
public:
    static constexpr const char* kEventTypeTickDigitStart = "kEventTypeTickDigitStart";
    static constexpr const char* kEventTypeTickDigitProgress = "kEventTypeTickDigitProgress";
    static constexpr const char* kEventTypeTickDigitEnd = "kEventTypeTickDigitEnd";

    // Milliseconds of the clock counts are timed by.
    using TimeSource = std::function<int64_t()>;
    // Replaces the clock (the wall clock, kzq::Time, by default; null restores it).
    static void setTimeSource(TimeSource source);
    static int64_t nowMs();

    TickDigit() = default;
    // Shows the target and dispatches "kEventTypeTickDigitEnd" before the listeners go.
    ~TickDigit() override;

    // Counts from the shown value to `newTarget` over `durationMs` milliseconds; a
    // target equal to the current target changes nothing (a running count goes on).
    // A duration of 0 or less ends at the first tick.
    void start(int64_t newTarget, int64_t durationMs);
    // Jumps to v (target and value) and ends the count.
    void stop(int64_t v);
    // Jumps to the target and ends the count.
    void stop();
    // One step of the count; run every frame while counting.
    void tick(float dt);
    // Whether a count runs.
    bool isCounting() const;

    virtual void onTickDigitStart();
    virtual void onTickDigitProgress();
    virtual void onTickDigitEnd();

    // Read by owners.
    int64_t startValue = 0;
    int64_t target = 0;
    int64_t value = 0;
    int64_t startTimeMs = 0;
    int64_t lastStepTimeMs = 0;
    int64_t durationMs = 0;

private:
    void end();
    int64_t timeStep(int64_t elapsedMs) const;
};

}  // namespace kzq
