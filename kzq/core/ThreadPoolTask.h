// A task that names the pool queue (priority) it goes to.
#pragma once

#include "kzq/core/ThreadTask.h"

namespace kzq {

class ThreadPoolTask : public ThreadTask {
public:
    explicit ThreadPoolTask(int priority = 0, bool autoDelete = false) : ThreadTask(autoDelete), priority(priority) {}

    int priority;
};

}  // namespace kzq
