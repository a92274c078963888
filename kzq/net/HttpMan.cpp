#include "kzq/net/HttpMan.h"

#include <climits>

#include "engine/Log.h"
#include "kzq/net/HttpCurl.h"

namespace kzq {

HttpMan* HttpMan::getInstance() {
    static HttpMan* const instance = new HttpMan();
    return instance;
}

HttpMan::HttpMan() = default;

// Freeing the tables under running workers would pull their queues away; a
// manager that goes away stops its workers first.
HttpMan::~HttpMan() { stop(); }

bool HttpMan::startThread(Thread& thread) { return thread.start(); }

bool HttpMan::init(const std::map<int, int>& threadsPerPriority) {
    if (!threads.empty() || !queues.empty()) {
        engine::log("error:HttpMan::init, already running");
        return false;
    }
    if (!HttpCurl::globalInit()) return false;
    for (const auto& entry : threadsPerPriority) {
        Queue* queue = new Queue();
        queues[entry.first] = queue;
        for (int i = 0; i < entry.second; ++i) {
            HttpThread* thread = new HttpThread(queue);
            threads.push_back(thread);
            if (!startThread(*thread)) {
                engine::log("error:HttpMan::init, worker not started, priority=%d", entry.first);
                unstarted_.insert(thread);
                stop();
                return false;
            }
        }
    }
    return true;
}

void HttpMan::get(const std::string& url, HttpHandler* handler, int timeoutSeconds, unsigned int priority) {
    enqueue(false, url, std::string(), handler, timeoutSeconds, priority);
}

void HttpMan::post(const std::string& url, const std::string& body, HttpHandler* handler, int timeoutSeconds,
                   unsigned int priority) {
    enqueue(true, url, body, handler, timeoutSeconds, priority);
}

void HttpMan::enqueue(bool isPost, const std::string& url, const std::string& body, HttpHandler* handler,
                      int timeoutSeconds, unsigned int priority) {
    if (handler == nullptr || priority > static_cast<unsigned int>(INT_MAX)) return;
    const auto found = queues.find(static_cast<int>(priority));
    if (found == queues.end()) return;
    HttpEntry* request = new HttpEntry();
    request->isPost = isPost;
    request->url = url;
    request->body = body;
    request->handler = handler;
    request->timeout = timeoutSeconds;
    found->second->push(request);
}

void HttpMan::stop() {
    for (Thread* thread : threads) thread->stop();
    // One wake-up per worker in every queue, so idle workers notice the stop
    // request now rather than at the end of their wait.
    for (auto& entry : queues) {
        for (size_t i = 0; i < threads.size(); ++i) entry.second->push(nullptr);
    }
    for (Thread* thread : threads) {
        if (unstarted_.count(thread) == 0) thread->waitStop();
        delete thread;
    }
    threads.clear();
    unstarted_.clear();
    for (auto& entry : queues) {
        HttpEntry const* request = nullptr;
        while (entry.second->tryPop(request)) delete request;
        delete entry.second;
    }
    queues.clear();
}

}  // namespace kzq
