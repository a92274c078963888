// A one-shot HTTP GET or POST through the worker pool that reports on itself:
// "kEventTypeLoadStart", then "kEventTypeLoadComplete" or "kEventTypeLoadFailed",
// each handed to the game thread while the worker waits. Optionally deflates
// and RC4-enciphers the request body and undoes both on the reply.
#pragma once

#include <string>

#include "kzq/core/WEventDispatcher.h"
#include "kzq/net/HttpHandler.h"

namespace kzq {

class URLLoader : public HttpHandler, public WEventDispatcher {
public:
    // A new loader on the heap, owned by the caller unless autoDelete is set.
    static URLLoader* newInstance();
    ~URLLoader() override;

    void setCompress(bool compress);
    // RC4 keys of the reply and of the request body; empty: none.
    void setEncryptKey(const std::string& recvKey, const std::string& sendKey);
    // Delete the loader after its completion or failure event. Read before
    // that event is posted, so a listener may delete a loader without it.
    void setAutoDelete(bool autoDelete);
    // The caller's label of the request (the URL when none was given).
    const std::string& getIdentity() const;
    const std::string& getUrl() const;
    // The request body as sent (after deflate and RC4).
    const std::string& getBody() const;
    // The reply after RC4 and inflate; what listeners of the completion read.
    const std::string& getContent() const;

    // Queues a GET of url on the worker pool of priority; timeout in seconds.
    // A priority without a pool drops it: the loader never hears back.
    void get(const std::string& url, const std::string& identity, int timeout, unsigned int priority);
    // Queues a POST of text (deflated and enciphered as set up). A failed
    // deflate is logged and nothing is sent; no event follows.
    void post(const std::string& url, const std::string& text, const std::string& identity, int timeout,
              unsigned int priority);

    // Worker callbacks.
    void onRequestStart(const HttpReq& request) override;
    // Deciphers and inflates the reply into the content, then completes; a
    // reply that does not inflate (or inflates past HttpCurl::kMaxResponseBytes)
    // fails the load instead.
    void onResponseSuccess(const HttpReq& request, const std::string& reply) override;
    void onResponseFailed(const HttpReq& request) override;

protected:
    URLLoader();
    // Posts type on the loader, then deletes it when autoDelete was set.
    void finish(const char* type);

    std::string identity;
    std::string url;
    std::string body;
    std::string content;
    bool compress = false;
    std::string recvKey;
    std::string sendKey;
    bool autoDelete = false;

private:
    void remember(const std::string& requestUrl, const std::string& requestIdentity);
};

}  // namespace kzq
