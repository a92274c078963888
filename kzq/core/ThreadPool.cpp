/*
 * Gives each priority a queue that several TaskThreads may share, so the pool, not the threads,
 * owns and frees the queues. Once init() has filled the map, addTask() only looks queues up in it
 * and takes no lock of its own.
 */
#include "kzq/core/ThreadPool.h"

#include "engine/Log.h"

namespace kzq {

ThreadPool::~ThreadPool() {
    stop(true);
    // Threads go before queues: the destructor of a started TaskThread still pushes a null onto
    // its queue.
    for (TaskThread* thread : threads) delete thread;
    threads.clear();
    for (auto& entry : queues) delete entry.second;
    queues.clear();
}

void ThreadPool::init(const std::map<int, int>& threadsPerPriority) {
    for (const auto& entry : threadsPerPriority) {
        auto* queue = new TaskThread::Queue();
        queues[entry.first] = queue;
        for (int i = 0; i < entry.second; ++i) threads.push_back(new TaskThread(queue, false, kPopTimeoutMs));
    }
}

bool ThreadPool::start() {
    bool all = true;
    for (TaskThread* thread : threads) {
        if (!thread->started() && !thread->start()) all = false;
    }
    return all;
}

void ThreadPool::stop(bool wait) {
    // The stop is requested before the nulls are pushed; a thread woken earlier would go back to
    // waiting, for up to 2000 ms.
    for (TaskThread* thread : threads) thread->stop();
    // One wake-up per thread, so idle threads see the stop now, not after their wait.
    for (TaskThread* thread : threads) thread->queue->push(nullptr);
    if (wait) {
        for (TaskThread* thread : threads) {
            // A thread that was never started never reaches kStopped, so waiting for it would not
            // end.
            if (thread->started()) thread->waitStop();
        }
    }
    for (auto& entry : queues) {
        ThreadTask* task = nullptr;
        while (entry.second->tryPop(task)) {
            if (task != nullptr && task->autoDelete) delete task;
        }
    }
}

void ThreadPool::addTask(int priority, ThreadTask* task) {
    const auto found = queues.find(priority);
    if (found == queues.end()) {
        engine::log("error:ThreadPool::addTask invalid priority=%d", priority);
        return;
    }
    found->second->push(task);
}

void ThreadPool::addTask(ThreadPoolTask* task) { addTask(task->priority, task); }

}  // namespace kzq
