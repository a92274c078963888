// All HTTP traffic: callers queue a GET or POST at a priority, a fixed pool of
// worker threads per priority performs them, and each request's handler hears
// of it on the worker thread: start, then success or failure, exactly once.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "kzq/net/HttpThread.h"

namespace kzq {

class HttpHandler;

class HttpMan {
public:
    using Queue = HttpThread::Queue;

    HttpMan(const HttpMan&) = delete;
    HttpMan& operator=(const HttpMan&) = delete;

    // The one manager, built on first use and never destroyed (workers may
    // still run while the process ends).
    static HttpMan* getInstance();

    // Builds one queue per priority (ascending) and starts that many workers on
    // it (start-up passes {0: 4, 1: 4}). Also sets up libcurl first, so call it
    // on the game thread before anything else sends. False when libcurl cannot
    // be set up, when the manager already runs, or when a worker cannot be
    // started; then nothing is left running and later requests are dropped.
    bool init(const std::map<int, int>& threadsPerPriority);
    // Queues a GET of url; returns at once, on any thread. timeoutSeconds
    // limits the whole transfer. A priority without a queue (or a null
    // handler) drops the request silently: no handler is ever called.
    void get(const std::string& url, HttpHandler* handler, int timeoutSeconds, unsigned int priority);
    // Queues a POST of the exact bytes of body; otherwise as get.
    void post(const std::string& url, const std::string& body, HttpHandler* handler, int timeoutSeconds,
              unsigned int priority);
    // Stops and frees every worker (waiting for transfers in flight) and every
    // queue; requests still queued are deleted without a handler call. Not on
    // the game thread while a handler may be handing an event over to it: the
    // worker would wait for the game thread and the game thread for the worker.
    void stop();

protected:
    HttpMan();
    // Stops the workers, then frees both tables (the instance of getInstance()
    // is never destroyed).
    virtual ~HttpMan();

    // Starts one worker; false when the system refused the thread.
    virtual bool startThread(Thread& thread);

private:
    void enqueue(bool isPost, const std::string& url, const std::string& body, HttpHandler* handler, int timeoutSeconds,
                 unsigned int priority);

    // Written only by init and stop; read by get and post without a lock.
    std::vector<Thread*> threads;
    std::map<int, Queue*> queues;
    // Workers whose start failed: nobody may wait for them to stop.
    std::set<const Thread*> unstarted_;
};

}  // namespace kzq
