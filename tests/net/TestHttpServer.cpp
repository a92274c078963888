#include "TestHttpServer.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <cstdlib>

#include "support/refserver/ListenThread.h"
#include "support/refserver/WireCodec.h"

namespace nettest {

using testsupport::WireCodec;

namespace {

constexpr const char* kBinary = "application/octet-stream";
constexpr size_t kServerThreads = 24;
constexpr int kHoldLimitMs = 10000;
constexpr int kProtocolDelayMs = 3000;
// Far past the client's bound once inflated, small on the wire.
constexpr size_t kBombBytes = size_t{40} << 20;
constexpr size_t kOversizedBytes = (size_t{16} << 20) + 1;
constexpr int kDefaultReplyType = 101;

std::string jsonText(const Json::Value& value) {
    Json::StreamWriterBuilder builder;
    return Json::writeString(builder, value);
}

}  // namespace

TestHttpServer::TestHttpServer() : server_(new httplib::Server()) {
    server_->new_task_queue = [] { return new httplib::ThreadPool(kServerThreads); };
    reply_ = [](const Json::Value& request) {
        Json::Value reply;
        reply["type"] = kDefaultReplyType;
        reply["seq"] = request["seq"];
        reply["text"] = request["text"];
        return jsonText(reply);
    };
    route();
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0) {
        ADD_FAILURE() << "test server: no port";
        return;
    }
    if (!testsupport::startListenThread(*server_, thread_)) ADD_FAILURE() << "test server: stopped listening";
}

TestHttpServer::~TestHttpServer() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
        released_ = true;
    }
    wake_.notify_all();
    server_->stop();
    if (thread_.joinable()) thread_.join();
}

std::string TestHttpServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void TestHttpServer::setFraming(const std::string& requestKey, const std::string& replyKey, bool compress) {
    std::lock_guard<std::mutex> lock(mutex_);
    requestKey_ = requestKey;
    replyKey_ = replyKey;
    compress_ = compress;
}

void TestHttpServer::setProtocolReply(std::function<std::string(const Json::Value& request)> reply) {
    std::lock_guard<std::mutex> lock(mutex_);
    reply_ = std::move(reply);
}

std::vector<std::string> TestHttpServer::protocolTexts() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return protocolTexts_;
}

void TestHttpServer::setFile(const std::string& path, const std::string& bytes) {
    std::lock_guard<std::mutex> lock(mutex_);
    files_[path] = bytes;
}

void TestHttpServer::failNext(const std::string& path, int count) {
    std::lock_guard<std::mutex> lock(mutex_);
    failures_[path] = count;
}

int TestHttpServer::hits(const std::string& path) const {
    std::lock_guard<std::mutex> lock(mutex_);
    const auto found = hits_.find(path);
    return found == hits_.end() ? 0 : found->second;
}

void TestHttpServer::setResourceHold(int ms) {
    std::lock_guard<std::mutex> lock(mutex_);
    resourceHoldMs_ = ms;
}

void TestHttpServer::setHoldTarget(int inFlight) {
    std::lock_guard<std::mutex> lock(mutex_);
    holdTarget_ = inFlight;
}

void TestHttpServer::release() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        released_ = true;
    }
    wake_.notify_all();
}

int TestHttpServer::peakInFlight(const std::string& tag) const {
    std::lock_guard<std::mutex> lock(mutex_);
    const auto found = peak_.find(tag);
    return found == peak_.end() ? 0 : found->second;
}

std::vector<TestHttpServer::Received> TestHttpServer::received() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return received_;
}

void TestHttpServer::record(const httplib::Request& request) {
    std::lock_guard<std::mutex> lock(mutex_);
    received_.push_back({request.method, request.path, request.body});
}

bool TestHttpServer::sleepFor(int ms) {
    std::unique_lock<std::mutex> lock(mutex_);
    return !wake_.wait_for(lock, std::chrono::milliseconds(ms), [this] { return stopping_; });
}

void TestHttpServer::enter(const std::string& tag) {
    ++inFlight_[tag];
    if (inFlight_[tag] > peak_[tag]) peak_[tag] = inFlight_[tag];
}

void TestHttpServer::leave(const std::string& tag) { --inFlight_[tag]; }

void TestHttpServer::route() {
    using httplib::Request;
    using httplib::Response;
    std::vector<std::pair<std::string, httplib::Server::Handler>> routes;

    routes.emplace_back(R"(/status/(\d+))", [](const Request& request, Response& response) {
        response.status = std::atoi(request.matches[1].str().c_str());
        if (response.status != 204) response.set_content("status " + request.matches[1].str(), kBinary);
    });
    routes.emplace_back(
        "/echo", [](const Request& request, Response& response) { response.set_content(request.body, kBinary); });
    routes.emplace_back(R"(/hops/(\d+))", [](const Request& request, Response& response) {
        const int hops = std::atoi(request.matches[1].str().c_str());
        if (hops > 0) {
            response.set_redirect("/hops/" + std::to_string(hops - 1), 302);
        } else {
            response.set_content(request.body, kBinary);
        }
    });
    routes.emplace_back("/redirect", [](const Request& request, Response& response) {
        response.set_redirect(request.get_param_value("to"), 302);
    });
    routes.emplace_back(R"(/delay/(\d+))", [this](const Request& request, Response& response) {
        sleepFor(std::atoi(request.matches[1].str().c_str()));
        response.set_content("late", kBinary);
    });
    routes.emplace_back(R"(/big/(\d+))", [](const Request& request, Response& response) {
        const size_t size = std::strtoull(request.matches[1].str().c_str(), nullptr, 10);
        response.set_content(std::string(size, 'x'), kBinary);
    });
    routes.emplace_back(R"(/gzip/(\d+))", [](const Request& request, Response& response) {
        const size_t size = std::strtoull(request.matches[1].str().c_str(), nullptr, 10);
        response.set_header("Content-Encoding", "gzip");
        response.set_content(WireCodec::gzip(std::string(size, '\0')), kBinary);
    });
    routes.emplace_back(R"(/deflate/(\d+))", [](const Request& request, Response& response) {
        const size_t size = std::strtoull(request.matches[1].str().c_str(), nullptr, 10);
        response.set_content(WireCodec::rawDeflate(std::string(size, '\0')), kBinary);
    });
    routes.emplace_back(R"(/hold/(\w+))", [this](const Request& request, Response& response) {
        handleHold(request.matches[1].str(), response);
    });
    routes.emplace_back("/proto",
                        [this](const Request& request, Response& response) { handleProtocol(request, response, ""); });
    routes.emplace_back(R"(/proto/(\w+))", [this](const Request& request, Response& response) {
        handleProtocol(request, response, request.matches[1].str());
    });
    routes.emplace_back(R"(/res(?:-[a-z]+)?/(.+))", [this](const Request& request, Response& response) {
        handleResource(request.matches[1].str(), response);
    });

    for (auto& entry : routes) {
        auto handler = entry.second;
        auto recorded = [this, handler](const Request& request, Response& response) {
            record(request);
            handler(request, response);
        };
        server_->Get(entry.first, recorded);
        // Bodies are read through a content reader: the plain form would
        // refuse the client's form-typed bodies over 8 KiB.
        server_->Post(entry.first,
                      [recorded](const Request& request, Response& response, const httplib::ContentReader& reader) {
                          Request withBody = request;
                          reader([&withBody](const char* data, size_t length) {
                              withBody.body.append(data, length);
                              return true;
                          });
                          recorded(withBody, response);
                      });
    }
}

void TestHttpServer::handleHold(const std::string& tag, httplib::Response& response) {
    std::unique_lock<std::mutex> lock(mutex_);
    enter(tag);
    enter("");
    // Reaching the target releases every request held now and lets later
    // ones through.
    if (inFlight_[""] >= holdTarget_) released_ = true;
    wake_.notify_all();
    wake_.wait_for(lock, std::chrono::milliseconds(kHoldLimitMs), [this] { return released_ || stopping_; });
    leave(tag);
    leave("");
    response.set_content("held " + tag, kBinary);
}

void TestHttpServer::handleProtocol(const httplib::Request& request, httplib::Response& response,
                                    const std::string& mode) {
    std::string requestKey;
    std::string replyKey;
    bool compress = false;
    std::function<std::string(const Json::Value&)> reply;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        requestKey = requestKey_;
        replyKey = replyKey_;
        compress = compress_;
        reply = reply_;
    }
    std::string text;
    Json::Value message;
    std::string errors;
    const std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
    const bool decoded = WireCodec::decode(request.body, requestKey, compress, text);
    if (decoded && mode == "echo") {
        response.set_content(WireCodec::encode(text, replyKey, compress), kBinary);
        return;
    }
    if (!decoded || !reader->parse(text.data(), text.data() + text.size(), &message, &errors)) {
        response.status = 400;
        response.set_content("undecodable request", kBinary);
        return;
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        protocolTexts_.push_back(text);
    }
    if (mode == "empty") {
        response.status = 204;
        return;
    }
    if (mode == "delay") sleepFor(kProtocolDelayMs);
    std::string body;
    if (mode == "bomb") {
        body = WireCodec::encode(std::string(kBombBytes, ' '), replyKey, true);
    } else if (mode == "big") {
        body.assign(kOversizedBytes, 'z');
    } else if (mode == "garbage") {
        body = WireCodec::rc4("garbage", std::string(512, 'g'));
    } else {
        body = WireCodec::encode(reply(message), replyKey, compress);
    }
    response.set_content(body, kBinary);
}

void TestHttpServer::handleResource(const std::string& path, httplib::Response& response) {
    std::unique_lock<std::mutex> lock(mutex_);
    ++hits_[path];
    enter("res");
    // Hold each file a moment so that the client's downloads overlap and the
    // peak shows how many it runs at once.
    wake_.wait_for(lock, std::chrono::milliseconds(resourceHoldMs_), [this] { return stopping_; });
    leave("res");
    int& failures = failures_[path];
    if (failures > 0) {
        --failures;
        response.status = 500;
        return;
    }
    const auto found = files_.find(path);
    if (found == files_.end()) {
        response.status = 404;
        return;
    }
    response.set_content(found->second, kBinary);
}

}  // namespace nettest
