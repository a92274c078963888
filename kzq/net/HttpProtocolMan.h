// Carries game-server messages over HTTP: a message goes out as the RC4 (send
// key) of the raw deflate of its encoding; a reply comes back the same way
// under the receive key and is decoded into the message class of its "type".
#pragma once

#include <cstddef>
#include <string>

#include "kzq/net/HttpHandler.h"

namespace kzq {

class Protocol;
class ProtocolCoder;

class HttpProtocolMan : public HttpHandler {
public:
    // The longest request body sent, in bytes, counted after compressing and
    // enciphering.
    static constexpr size_t kMaxBodyBytes = 65536;
    // The worker pool protocol messages go through.
    static constexpr unsigned int kProtocolPriority = 1;

    HttpProtocolMan();
    ~HttpProtocolMan() override;

    // Encodes, compresses and enciphers message on the calling thread and
    // queues the POST; the message stays the caller's. Nothing is sent (and no
    // handler runs) when there is no coder, compressing fails or the body is
    // longer than kMaxBodyBytes (each logged).
    void post(const std::string& url, const Protocol* message, int timeoutSeconds);
    // Queues a GET whose reply is decoded like a POST's.
    void get(const std::string& url, int timeoutSeconds);

    // Worker callbacks: a reply is deciphered, inflated (at most
    // HttpCurl::kMaxResponseBytes) and decoded; a message goes to
    // onResponseSuccess(request, message), anything else to onResponseFailed.
    void onResponseSuccess(const HttpReq& request, const std::string& reply) override;
    // Does nothing here.
    void onResponseFailed(const HttpReq& request) override;
    // A decoded reply, owned by the callee; here it is only deleted.
    virtual void onResponseSuccess(const HttpReq& request, Protocol* message);

    // Set once by the owner on the game thread before the first request, then
    // only read. Null coder: nothing is sent and no reply decodes.
    const ProtocolCoder* coder = nullptr;
    // RC4 key of replies; empty: replies are not deciphered.
    std::string recvKey;
    // RC4 key of requests; empty: requests are not enciphered.
    std::string sendKey;
    // Raw deflate of requests and raw inflate of replies.
    bool compress = false;
};

}  // namespace kzq
