// The receiver of one HTTP request's outcome. Every call comes on the HTTP
// worker thread that performed the transfer: start, then success or failure.
#pragma once

#include <string>

#include "kzq/net/HttpEntry.h"

namespace kzq {

class HttpHandler {
public:
    virtual ~HttpHandler() = default;
    // The worker has taken the request and is about to send it.
    virtual void onRequestStart(const HttpReq& request);
    // The transfer ended with a status of 200 to 299; body is the whole reply
    // (decoded when the server compressed it).
    virtual void onResponseSuccess(const HttpReq& request, const std::string& body) = 0;
    // The transfer failed, timed out, was refused or ended with another status.
    virtual void onResponseFailed(const HttpReq& request) = 0;
};

}  // namespace kzq
