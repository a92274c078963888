/*
 * Drives the game thread for the network tests and keeps what arrives there. A test posts a
 * request and pumps frames; a reply of type 101 reaches the processor, which appends to the list
 * behind processedReplies(). The recording handler is written by worker threads and read by the
 * test, so its strings sit behind a mutex and its flags are atomic.
 */
#include "NetTestSupport.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "kzq/core/Thread.h"
#include "kzq/net/Processor.h"
#include "kzq/net/ProcessorRegister.h"
#include "kzq/net/ProtocolRegister.h"
#include "support/HandOver.h"

namespace nettest {
namespace {

class EchoReplyProcessor : public kzq::Processor {
public:
    void process(const void* protocol) const override {
        // Static, so it outlasts one call: a delivery that starts while another is still inside
        // finds it true and is recorded as re-entered.
        static bool inside = false;
        const auto* reply = static_cast<const EchoReply*>(protocol);
        processedReplies().push_back({reply->seq, reply->text, kzq::Thread::isInMainThread(), inside});
        inside = true;
        // A moment inside the processor, so that an overlapping delivery
        // would show as re-entry.
        std::this_thread::sleep_for(std::chrono::microseconds(200));
        inside = false;
    }
};

KZQ_REGISTER_PROTOCOL(EchoReply, kEchoReplyType);
KZQ_REGISTER_PROTOCOL(OrphanReply, kOrphanReplyType);
KZQ_REGISTER_PROCESSOR(EchoReplyProcessor, kEchoReplyType);

}  // namespace

bool pumpUntil(const std::function<bool()>& done, int limitMs) {
    return testsupport::drainUntil(done, std::chrono::milliseconds(limitMs));
}

void pumpFor(int ms) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    // The limit lies a second past the end time, so normally the clock test stops the pump: 500 ms
    // gets a limit of 1500.
    pumpUntil([end] { return std::chrono::steady_clock::now() >= end; }, ms + 1000);
}

EchoRequest::EchoRequest(int seq, std::string text)
    : kzq::Protocol(kEchoRequestType), seq(seq), text(std::move(text)) {}

void EchoRequest::encode(kzq::JsonStream& stream) const {
    kzq::Protocol::encode(stream);
    stream.push("seq", seq).push("text", text);
}

void EchoRequest::decode(const kzq::JsonStream& stream) {
    kzq::Protocol::decode(stream);
    stream.pop("seq", seq).pop("text", text);
}

// EchoRequest's constructor has just set type to 1; without this the reply would keep the
// request's type instead of 101.
EchoReply::EchoReply() { type = kEchoReplyType; }
kzq::Protocol* EchoReply::create() { return new EchoReply(); }

OrphanReply::OrphanReply() : kzq::Protocol(kOrphanReplyType) {}
kzq::Protocol* OrphanReply::create() { return new OrphanReply(); }

std::vector<ProcessedReply>& processedReplies() {
    static std::vector<ProcessedReply> replies;
    return replies;
}

void RecordingHandler::note(const std::string& call) {
    // Cleared once and not set again: one call on the game thread is enough, while a handler that
    // was not called still reads true.
    if (kzq::Thread::isInMainThread()) offGameThread_ = false;
    std::lock_guard<std::mutex> lock(mutex_);
    calls_.push_back(call);
}

void RecordingHandler::onRequestStart(const kzq::HttpReq& /*request*/) { note("start"); }

void RecordingHandler::onResponseSuccess(const kzq::HttpReq& /*request*/, const std::string& body) {
    {
        // Own scope, because note() locks the same non-recursive mutex and would deadlock inside
        // it.
        std::lock_guard<std::mutex> lock(mutex_);
        body_ = body;
    }
    note("success");
    // Set last, so whoever sees finished() true also finds the body and the "success" entry in
    // place.
    finished_ = true;
}

void RecordingHandler::onResponseFailed(const kzq::HttpReq& /*request*/) {
    note("failed");
    finished_ = true;
}

std::vector<std::string> RecordingHandler::calls() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return calls_;
}

std::string RecordingHandler::body() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return body_;
}

RefusingPort::RefusingPort() {
    socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port; getsockname() then tells which.
    address.sin_port = 0;
    socklen_t length = sizeof(address);
    // On failure port_ stays 0; a socket that did open is still closed by the destructor.
    if (socket_ < 0 || ::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ADD_FAILURE() << "cannot bind a refusing port";
        return;
    }
    port_ = ntohs(address.sin_port);
}

RefusingPort::~RefusingPort() {
    if (socket_ >= 0) ::close(socket_);
}

std::string RefusingPort::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

}  // namespace nettest
