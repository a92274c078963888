/*
 * Runs two HTTP servers on the loopback address, a gateway and a logic server, over one shared
 * state. The constructor reads the tuning table, then binds each server and starts its thread; a
 * failure on the way leaves ok() false and the reason in problem(). POST requests go through
 * handle(), which decodes and records the message, applies the server's mode and frames what
 * replyTo() picks. Tests change replies and modes while the server threads read them, so the
 * setters take mutex_. Scripts are copied under that lock and called after it is released.
 */
#include "support/refserver/RefServer.h"

#include <httplib.h>
#include <sys/socket.h>

#include <ctime>
#include <fstream>
#include <sstream>

#include "kzq/BuildSettings.h"
#include "support/refserver/ListenThread.h"
#include "support/refserver/RefReplies.h"
#include "support/refserver/WireCodec.h"

namespace testsupport {

namespace {

constexpr const char* kBinary = "application/octet-stream";
constexpr const char* kHost = "127.0.0.1";
// Only gatewayUrl() uses this path; the handlers match every path, so a request sent elsewhere is
// still answered and recorded with its own path.
constexpr const char* kGatewayPath = "/quorvane_gateserver/api.php";
constexpr int kAdLocation = 1;
constexpr int kAdMobPlatform = 1;
constexpr int kEnableAdAtLevel = 3;

// The library's default, SO_REUSEPORT, lets a second server bind a port in use
// and split the requests with the first; SO_REUSEADDR alone refuses it and
// still lets a restart reuse the port of a server just stopped.
void refuseSharedPorts(socket_t sock) {
    const int yes = 1;
    setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

bool readTuning(const std::string& path, Json::Value& tuning, std::string& problem) {
    std::ifstream file(path);
    if (!file) {
        problem = "cannot read the tuning table " + path;
        return false;
    }
    Json::CharReaderBuilder builder;
    std::string errors;
    // Valid JSON of another kind, such as [1, 2], is refused too; errors is then empty and the
    // message ends after the colon.
    if (!Json::parseFromStream(builder, file, &tuning, &errors) || !tuning.isObject()) {
        problem = "the tuning table " + path + " is not a JSON object: " + errors;
        return false;
    }
    return true;
}

std::vector<Json::Value> defaultExtras() {
    const std::string prefix = "kzq.quorvane.ref";
    return {RefReplies::googlePlayShopConfig({RefReplies::googlePlayProduct(prefix + ".small", 250000, "$1.99"),
                                              RefReplies::googlePlayProduct(prefix + ".medium", 700000, "$4.99"),
                                              RefReplies::googlePlayProduct(prefix + ".large", 2000000, "$9.99")}),
            RefReplies::adLocationConfig(kAdLocation, kAdMobPlatform),
            RefReplies::adLogicConfig(kEnableAdAtLevel, kAdLocation)};
}

}  // namespace

RefServer::RefServer() : RefServer(Options()) {}

RefServer::RefServer(const Options& options)
    : gateway_(new httplib::Server()),
      logic_(new httplib::Server()),
      requestKey_(kzq::settings::kProtocolSendKey),
      replyKey_(kzq::settings::kProtocolRecvKey),
      version_(kzq::settings::kGameVersion),
      extras_(defaultExtras()) {
    verdict_ = [](const Json::Value& request) {
        const int retcode = RefReplies::purchaseDataMatches(request) ? 0 : RefReplies::kForgedPurchase;
        return std::vector<Json::Value>{RefReplies::verdict(request, retcode)};
    };
    // The table is read before any port is bound, so a bad file leaves both ports at -1 and no
    // thread running.
    const std::string tuningFile = options.tuningFile.empty() ? QUORVANE_REFSERVER_TUNING : options.tuningFile;
    if (!readTuning(tuningFile, tuning_, problem_)) return;
    for (httplib::Server* server : {gateway_.get(), logic_.get()}) {
        const std::string name = server == gateway_.get() ? "gateway" : "logic";
        server->set_socket_options(refuseSharedPorts);
        // Bodies are read through a content reader: the plain form refuses
        // form-typed bodies over 8 KiB.
        server->Post(".*", [this, name](const httplib::Request& request, httplib::Response& response,
                                        const httplib::ContentReader& reader) {
            // With a content reader httplib leaves request.body empty, and the request is const,
            // so the body is gathered chunk by chunk in a copy that handle() can read like an
            // ordinary request.
            httplib::Request withBody = request;
            reader([&withBody](const char* data, size_t length) {
                withBody.body.append(data, length);
                return true;
            });
            handle(name, withBody, response);
        });
    }
    if (!start(*gateway_, options.gatewayPort, gatewayPort_, gatewayThread_, "gateway") ||
        !start(*logic_, options.logicPort, logicPort_, logicThread_, "logic server")) {
        return;
    }
    // logicServer() needs the port actually bound, so the default gateway reply and the page base
    // can be built only after start() has filled logicPort_.
    gatewayReply_ = RefReplies::serverList(0, 0, logicServer());
    providers_.setPageBase(logicServer());
    ok_ = true;
}

// Each stop() ends a listen loop, without which join() would wait forever. A thread that never
// started, as after an unreadable tuning table, is not joinable and is skipped. The joins come
// before any member is destroyed because the handlers use this object.
RefServer::~RefServer() {
    gateway_->stop();
    logic_->stop();
    if (gatewayThread_.joinable()) gatewayThread_.join();
    if (logicThread_.joinable()) logicThread_.join();
}

bool RefServer::start(httplib::Server& server, int wantedPort, int& port, std::thread& thread,
                      const std::string& name) {
    // A positive port is taken as asked or fails; otherwise the system picks a free one. Both
    // failures end up as -1, which bind_to_any_port returns by itself.
    if (wantedPort > 0) {
        port = server.bind_to_port(kHost, wantedPort) ? wantedPort : -1;
    } else {
        port = server.bind_to_any_port(kHost);
    }
    if (port <= 0) {
        problem_ = "the " + name + " cannot listen on " + kHost + ":" + std::to_string(wantedPort);
        return false;
    }
    if (!startListenThread(server, thread)) {
        problem_ = "the " + name + " stopped listening";
        return false;
    }
    return true;
}

std::string RefServer::gatewayUrl() const {
    return "http://" + std::string(kHost) + ":" + std::to_string(gatewayPort_) + kGatewayPath;
}

std::string RefServer::logicServer() const { return std::string(kHost) + ":" + std::to_string(logicPort_); }

void RefServer::setGatewayMode(Mode mode) {
    std::lock_guard<std::mutex> lock(mutex_);
    gatewayMode_ = mode;
}

void RefServer::setGatewayReply(int retcode, int quit, const std::string& logicServer) {
    std::lock_guard<std::mutex> lock(mutex_);
    gatewayReply_ = RefReplies::serverList(retcode, quit, logicServer);
}

void RefServer::setLogicMode(Mode mode) {
    std::lock_guard<std::mutex> lock(mutex_);
    logicMode_ = mode;
}

void RefServer::setVersion(const std::string& version) {
    std::lock_guard<std::mutex> lock(mutex_);
    version_ = version;
}

void RefServer::setServerTime(uint32_t serverTime) {
    std::lock_guard<std::mutex> lock(mutex_);
    serverTime_ = serverTime;
}

void RefServer::setTuning(const Json::Value& tuning) {
    std::lock_guard<std::mutex> lock(mutex_);
    tuning_ = tuning;
}

Json::Value RefServer::tuning() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return tuning_;
}

void RefServer::setExtraReplies(const std::vector<Json::Value>& replies) {
    std::lock_guard<std::mutex> lock(mutex_);
    extras_ = replies;
}

void RefServer::setVerdict(Verdict verdict) {
    std::lock_guard<std::mutex> lock(mutex_);
    verdict_ = std::move(verdict);
}

void RefServer::setLogicReplies(Verdict replies) {
    std::lock_guard<std::mutex> lock(mutex_);
    logicReplies_ = std::move(replies);
}

void RefServer::setProviderReplies(Verdict replies) {
    std::lock_guard<std::mutex> lock(mutex_);
    providerReplies_ = std::move(replies);
}

Json::Value RefServer::providerAnswer(const Json::Value& request) { return providers_.answer(request); }

std::vector<RefServer::Request> RefServer::requests() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
}

size_t RefServer::count(const std::string& server, int type) const {
    std::lock_guard<std::mutex> lock(mutex_);
    size_t n = 0;
    for (const Request& request : requests_) {
        // A message without a type reads as null, which asInt() turns into 0.
        if (request.server == server && request.message["type"].asInt() == type) ++n;
    }
    return n;
}

size_t RefServer::undecodable() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return undecodable_;
}

void RefServer::handle(const std::string& server, const httplib::Request& request, httplib::Response& response) {
    std::string text;
    Json::Value message;
    std::string errors;
    const std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
    // Text that inflates but is not a JSON object counts as undecodable as well. Such a request is
    // answered with 400 whatever the mode and never enters requests_.
    if (!WireCodec::decode(request.body, requestKey_, true, text) ||
        !reader->parse(text.data(), text.data() + text.size(), &message, &errors) || !message.isObject()) {
        std::lock_guard<std::mutex> lock(mutex_);
        ++undecodable_;
        response.status = 400;
        return;
    }
    Mode mode = Mode::kAnswer;
    {
        // The request is recorded before the mode is applied, so those answered with 500 or
        // garbage are counted too. The block ends the lock before replyTo(), which takes the same
        // non-recursive mutex.
        std::lock_guard<std::mutex> lock(mutex_);
        requests_.push_back({server, request.path, message});
        mode = server == "gateway" ? gatewayMode_ : logicMode_;
    }
    switch (mode) {
        case Mode::kHttpError: response.status = 500; return;
        // The request's own text goes back under a different key and without deflate, so the
        // status is fine and only the client's decoding can notice.
        case Mode::kGarbage: response.set_content(WireCodec::rc4("not the reply key", text), kBinary); return;
        case Mode::kAnswer: break;
    }
    response.set_content(WireCodec::encode(RefReplies::text(replyTo(server, message)), replyKey_, true), kBinary);
}

Json::Value RefServer::replyTo(const std::string& server, const Json::Value& message) {
    const int type = message["type"].asInt();
    std::unique_lock<std::mutex> lock(mutex_);
    if (server == "gateway") {
        return type == RefReplies::kGetServerList ? gatewayReply_ : RefReplies::error(1);
    }
    // logicReplies_ comes first and takes over every type, server info and provider requests
    // included; without it, only the two store verify types go to verdict_.
    if (logicReplies_ || type == RefReplies::kAppStoreVerifyRequest || type == RefReplies::kGooglePlayVerifyRequest) {
        // The script runs without the lock, so it may ask the server anything.
        const Verdict script = logicReplies_ ? logicReplies_ : verdict_;
        lock.unlock();
        const std::vector<Json::Value> replies = script(message);
        // One reply is sent bare; any other number goes through list(), an empty vector included.
        return replies.size() == 1 ? replies.front() : RefReplies::list(replies);
    }
    if (RefReplies::isProviderBeginType(type) || RefReplies::isProviderVerifyType(type)) {
        const Verdict script = providerReplies_;
        lock.unlock();
        if (!script) return providerAnswer(message);
        const std::vector<Json::Value> replies = script(message);
        return replies.size() == 1 ? replies.front() : RefReplies::list(replies);
    }
    if (type == RefReplies::kGetServerInfo) {
        // A set time is sent unchanged with each server info and does not advance; only the wall
        // clock moves.
        const uint32_t now = serverTime_ != 0 ? serverTime_ : static_cast<uint32_t>(std::time(nullptr));
        Json::Value info = RefReplies::serverInfo(version_, now, tuning_);
        if (extras_.empty()) return info;
        // The server info leads the list. With the default extras there are four entries: the
        // info, the shop, the ad location and the ad rules.
        std::vector<Json::Value> all{info};
        all.insert(all.end(), extras_.begin(), extras_.end());
        return RefReplies::list(all);
    }
    return RefReplies::error(1);
}

}  // namespace testsupport
