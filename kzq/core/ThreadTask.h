// A unit of work for a task thread or the task pool. With autoDelete set, the
// thread that ran it, or the pool that discards it unrun, deletes it.
#pragma once

namespace kzq {

class ThreadTask {
public:
    explicit ThreadTask(bool autoDelete = false) : autoDelete(autoDelete) {}
    virtual ~ThreadTask() = default;
    ThreadTask(const ThreadTask&) = delete;
    ThreadTask& operator=(const ThreadTask&) = delete;

    // The work; runs on a task thread.
    virtual void run() = 0;

    bool autoDelete;
};

}  // namespace kzq
