// A one-shot (manual-reset) or auto-reset signal. A manual-reset signal stays
// set for good once signalled; there is no reset operation.
#pragma once

#include "kzq/core/Cond.h"
#include "kzq/core/Mutex.h"

namespace kzq {

class Signal {
public:
    explicit Signal(bool autoReset);
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    // Returns at once when set; otherwise blocks until signalled or, for
    // ms > 0, until ms milliseconds have passed since the call (0 or less: no
    // limit). An auto-reset signal is cleared on every return.
    void wait(int ms);
    // Sets the signal and wakes one waiter.
    void signal();
    // Sets the signal and wakes every waiter.
    void broadcast();

private:
    bool autoReset_;
    bool signaled_ = false;
    Mutex mutex_;
    Cond cond_;
};

}  // namespace kzq
