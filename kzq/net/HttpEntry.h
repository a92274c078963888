// One queued HTTP request, as the worker performs it and the handler sees it.
// Made by HttpMan::get / post, deleted by the worker after the handler's call.
#pragma once

#include <string>

namespace kzq {

class HttpHandler;

struct HttpEntry {
    bool isPost = false;
    std::string url;
    // The exact bytes sent by a POST; empty for a GET.
    std::string body;
    // Told of the outcome; not owned, must outlive the request.
    HttpHandler* handler = nullptr;
    // Seconds for the whole transfer; 0 or less: no limit.
    int timeout = 0;
};

// The name handlers know the request by.
using HttpReq = HttpEntry;

}  // namespace kzq
