// Queues of tasks by priority, each served by its own fixed set of task
// threads. addTask may be called from any thread; the rest from one owner.
#pragma once

#include <map>
#include <vector>

#include "kzq/core/TaskThread.h"
#include "kzq/core/ThreadPoolTask.h"

namespace kzq {

class ThreadPool {
public:
    // How long an idle pool thread waits for a task per turn (milliseconds).
    static constexpr int kPopTimeoutMs = 2000;

    ThreadPool() = default;
    // stop(true), then frees the threads and the queues.
    ~ThreadPool();
    ThreadPool(const ThreadPool&) = delete;
    ThreadPool& operator=(const ThreadPool&) = delete;

    // For each priority (ascending): one queue and that many threads on it.
    // Nothing starts yet.
    void init(const std::map<int, int>& threadsPerPriority);
    // Starts every thread, in creation order; false (logged) when one could
    // not be started.
    bool start();
    // Asks every thread to stop; with wait, waits until each has finished its
    // current task. Then the queued tasks are taken off unrun, and those with
    // autoDelete deleted (the others are left to their owners).
    void stop(bool wait);
    // Queues the task at the priority. A priority without a queue logs
    // "error:ThreadPool::addTask invalid priority=%d" and drops the task
    // (neither run nor deleted).
    void addTask(int priority, ThreadTask* task);
    // The same at the task's own priority.
    void addTask(ThreadPoolTask* task);

protected:
    std::map<int, TaskThread::Queue*> queues;
    std::vector<TaskThread*> threads;
};

}  // namespace kzq
