// Shared pieces of the network tests: the game-thread frame pump, the test
// messages and their processor, a handler that records what a worker told it,
// and a port that refuses connections.
#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "kzq/core/JsonStream.h"
#include "kzq/net/HttpHandler.h"
#include "kzq/net/Protocol.h"

namespace nettest {

constexpr int kEchoRequestType = 1;
constexpr int kEchoReplyType = 101;
constexpr int kOrphanReplyType = 102;  // has a factory, no processor

// Runs frames of the game thread (the hand-over drain) until done() holds or
// limitMs pass; returns done().
bool pumpUntil(const std::function<bool()>& done, int limitMs = 20000);
// Runs frames for ms milliseconds.
void pumpFor(int ms);

// A request with a sequence number and some text.
class EchoRequest : public kzq::Protocol {
public:
    EchoRequest(int seq = 0, std::string text = std::string());
    using kzq::Protocol::decode;
    using kzq::Protocol::encode;
    void encode(kzq::JsonStream& stream) const override;
    void decode(const kzq::JsonStream& stream) override;
    int seq;
    std::string text;
};

// The server's answer to an EchoRequest; its processor records it.
class EchoReply : public EchoRequest {
public:
    EchoReply();
    static kzq::Protocol* create();
};

// A reply type the client can decode but has no processor for.
class OrphanReply : public kzq::Protocol {
public:
    OrphanReply();
    static kzq::Protocol* create();
};

// What the EchoReply processor saw, in order; touched on the game thread only.
struct ProcessedReply {
    int seq;
    std::string text;
    bool onGameThread;
    bool reentered;
};
std::vector<ProcessedReply>& processedReplies();

// Records one request's callbacks; safe to read from the game thread while
// workers write.
class RecordingHandler : public kzq::HttpHandler {
public:
    void onRequestStart(const kzq::HttpReq& request) override;
    void onResponseSuccess(const kzq::HttpReq& request, const std::string& body) override;
    void onResponseFailed(const kzq::HttpReq& request) override;

    // "start", "success" or "failed", in call order.
    std::vector<std::string> calls() const;
    bool finished() const { return finished_.load(); }
    std::string body() const;
    // Whether every call came on a thread other than the game thread.
    bool offGameThread() const { return offGameThread_.load(); }

private:
    void note(const std::string& call);

    mutable std::mutex mutex_;
    std::vector<std::string> calls_;
    std::string body_;
    std::atomic<bool> finished_{false};
    std::atomic<bool> offGameThread_{true};
};

// A TCP port on 127.0.0.1 that is bound but never listens, so a connection to
// it is refused at once; held while the object lives.
class RefusingPort {
public:
    RefusingPort();
    ~RefusingPort();
    RefusingPort(const RefusingPort&) = delete;
    RefusingPort& operator=(const RefusingPort&) = delete;
    std::string url(const std::string& path) const;
    int port() const { return port_; }

private:
    int socket_ = -1;
    int port_ = 0;
};

}  // namespace nettest
