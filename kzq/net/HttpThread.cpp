#include "kzq/net/HttpThread.h"

#include <memory>
#include <string>

#include "kzq/net/HttpCurl.h"
#include "kzq/net/HttpHandler.h"

namespace kzq {

HttpThread::HttpThread(Queue* queue) : queue(queue) {}

int HttpThread::run() {
    HttpEntry const* item = nullptr;
    if (!queue->pop(item, kIdleWaitMs, false)) return 1;
    if (item == nullptr) return 1;  // a wake-up from HttpMan::stop
    const std::unique_ptr<HttpEntry const> request(item);
    HttpHandler* handler = request->handler;
    handler->onRequestStart(*request);
    std::string response;
    const bool ok = request->isPost ? HttpCurl::post(request->url, request->body, response, request->timeout)
                                    : HttpCurl::get(request->url, response, request->timeout);
    if (ok) {
        handler->onResponseSuccess(*request, response);
    } else {
        handler->onResponseFailed(*request);
    }
    return 1;
}

}  // namespace kzq
