// The timer's polling thread: each turn is one poll of kzq::Timer.
#pragma once

#include "kzq/core/Thread.h"

namespace kzq {

class TimerThread : public Thread {
protected:
    int run() override;
};

}  // namespace kzq
