#include "kzq/core/TaskThread.h"

namespace kzq {

TaskThread::TaskThread(Queue* queue, bool ownsQueue, int popTimeoutMs)
    : queue(queue), ownsQueue(ownsQueue), popTimeoutMs(popTimeoutMs) {}

TaskThread::~TaskThread() {
    // Freeing the queue under a running thread would pull it away mid-pop.
    if (started_) {
        stop();
        if (queue != nullptr) queue->push(nullptr);
        waitStop();
    }
    if (!ownsQueue || queue == nullptr) return;
    ThreadTask* task = nullptr;
    while (queue->tryPop(task)) {
        if (task != nullptr && task->autoDelete) delete task;
    }
    delete queue;
    queue = nullptr;
}

bool TaskThread::start() {
    started_ = Thread::start();
    return started_;
}

void TaskThread::addTask(ThreadTask* task) { queue->push(task); }

int TaskThread::run() {
    ThreadTask* task = nullptr;
    if (!queue->pop(task, popTimeoutMs, false) || task == nullptr) return 1;
    const bool autoDelete = task->autoDelete;  // the task may be gone after run()
    task->run();
    if (autoDelete) delete task;
    return 1;
}

}  // namespace kzq
