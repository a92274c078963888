#include "kzq/ui/TickDigit.h"

#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "kzq/core/Time.h"

namespace kzq {

namespace {

// Every time step that is a multiple of this also moves the value one unit, so the
// last digit keeps changing.
constexpr int64_t kDigitStep = 10;

TickDigit::TimeSource& timeSource() {
    static TickDigit::TimeSource source;
    return source;
}

engine::Scheduler* scheduler() { return engine::Director::getInstance()->getScheduler(); }

}  // namespace

void TickDigit::setTimeSource(TimeSource source) { timeSource() = std::move(source); }

int64_t TickDigit::nowMs() {
    const TimeSource& source = timeSource();
    return source ? source() : Time::getTimeInMilliSeconds();
}

TickDigit::~TickDigit() {
    value = target;
    scheduler()->unschedule(&TickDigit::tick, this);
    // Qualified: a subclass's override is gone by now.
    TickDigit::onTickDigitEnd();
}

void TickDigit::start(int64_t newTarget, int64_t newDurationMs) {
    if (newTarget == target) return;
    durationMs = newDurationMs;
    target = newTarget;
    if (value == target) {
        end();
        return;
    }
    startValue = value;
    startTimeMs = lastStepTimeMs = nowMs();
    const double interval = engine::Director::getInstance()->getAnimationInterval();
    scheduler()->schedule(&TickDigit::tick, this, static_cast<float>(interval), false);
    onTickDigitStart();
}

void TickDigit::stop(int64_t v) {
    target = v;
    value = v;
    end();
}

void TickDigit::stop() {
    value = target;
    end();
}

bool TickDigit::isCounting() const { return scheduler()->isScheduled(&TickDigit::tick, this); }

int64_t TickDigit::timeStep(int64_t elapsedMs) const {
    // Wide enough for any coin amount times any frame time.
    __extension__ using Wide = __int128;
    const Wide product = static_cast<Wide>(elapsedMs) * (static_cast<Wide>(target) - startValue);
    return static_cast<int64_t>(product / durationMs);
}

void TickDigit::tick(float) {
    const int64_t now = nowMs();
    if (now < lastStepTimeMs) {
        // The clock went back: the jump counts as no time at all.
        const int64_t back = lastStepTimeMs - now;
        startTimeMs -= back;
        lastStepTimeMs = now;
    }
    if (durationMs > 0 && now - startTimeMs < durationMs) {
        const int64_t step = timeStep(now - lastStepTimeMs);
        if (step != 0) {
            lastStepTimeMs = now;
            value += step;
        }
        if (value != target && step % kDigitStep == 0) value += target > value ? 1 : -1;
        // The extra units can carry a count past its target; it ends there instead.
        if ((target > startValue && value > target) || (target < startValue && value < target)) value = target;
    } else {
        value = target;
    }
    if (value != target) {
        onTickDigitProgress();
    } else {
        end();
    }
}

void TickDigit::end() {
    value = target;
    scheduler()->unschedule(&TickDigit::tick, this);
    onTickDigitEnd();
}

void TickDigit::onTickDigitStart() { dispatchEvent(kEventTypeTickDigitStart); }

void TickDigit::onTickDigitProgress() { dispatchEvent(kEventTypeTickDigitProgress); }

void TickDigit::onTickDigitEnd() { dispatchEvent(kEventTypeTickDigitEnd); }

}  // namespace kzq
