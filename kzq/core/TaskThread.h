// A thread that runs the tasks of one queue, one at a time in queue order. A
// null task only wakes it (so a stop is noticed at once).
#pragma once

#include "kzq/core/BlockingQueue.h"
#include "kzq/core/Thread.h"
#include "kzq/core/ThreadTask.h"

namespace kzq {

class TaskThread : public Thread {
public:
    using Queue = BlockingQueue<ThreadTask*>;

    // Serves queue; with ownsQueue the thread frees it (and its tasks) when
    // destroyed. One idle turn waits popTimeoutMs for a task.
    TaskThread(Queue* queue, bool ownsQueue, int popTimeoutMs);
    // A started thread is stopped and waited for first, so no task runs and
    // no wait is left on the queue once it is freed; then, with ownsQueue,
    // the tasks left are taken (those with autoDelete deleted) and the queue freed.
    ~TaskThread() override;

    // Starts the thread (Thread::start); false (logged) when the system
    // refused it, and then nobody waits for it.
    bool start();
    // Whether start succeeded: the thread runs until stopped, and can be waited for.
    bool started() const { return started_; }
    // Pushes the task onto the thread's queue.
    void addTask(ThreadTask* task);

    Queue* queue;
    bool ownsQueue;
    int popTimeoutMs;

protected:
    // One task (or none within popTimeoutMs); always asks for another turn.
    int run() override;

private:
    bool started_ = false;
};

}  // namespace kzq
