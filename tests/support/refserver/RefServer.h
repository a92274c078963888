// A reference game server on 127.0.0.1: a gateway that names the logic server,
// and a logic server that answers the server info (time, version, a tuning
// table, shop and ad configuration) and purchase verifications with a scripted
// verdict. It speaks the protocol framing with the build's keys through its own
// codec (WireCodec) and builds its JSON by hand, sharing nothing with the
// client's coders. Used by the session tests and started by hand as the
// command quorvane_refserver.
#pragma once

#include <json/json.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "support/refserver/ProviderDesk.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace testsupport {

class RefServer {
public:
    // How an endpoint answers.
    enum class Mode {
        kAnswer,     // its replies, framed
        kHttpError,  // status 500, no reply
        kGarbage,    // status 200 with bytes that are no framed reply
    };

    struct Options {
        // 0: an ephemeral port.
        int gatewayPort = 0;
        int logicPort = 0;
        // The tuning table served; empty: the reference table next to this source.
        std::string tuningFile;
    };

    // One request as the server decoded it.
    struct Request {
        // "gateway" or "logic".
        std::string server;
        std::string path;
        Json::Value message;
    };

    // Decides the replies to a verify request; more than one are sent as a list.
    using Verdict = std::function<std::vector<Json::Value>(const Json::Value& request)>;

    // Binds both servers and starts serving; see ok().
    explicit RefServer(const Options& options);
    RefServer();
    // Stops both servers and joins their threads.
    ~RefServer();
    RefServer(const RefServer&) = delete;
    RefServer& operator=(const RefServer&) = delete;

    // Both servers listen and the tuning table was read.
    bool ok() const { return ok_; }
    // What went wrong when not ok().
    const std::string& problem() const { return problem_; }
    int gatewayPort() const { return gatewayPort_; }
    int logicPort() const { return logicPort_; }
    // "http://127.0.0.1:<gateway port>/quorvane_gateserver/api.php".
    std::string gatewayUrl() const;
    // "127.0.0.1:<logic port>", the bare host part: what the gateway names by default.
    std::string logicServer() const;

    // --- the gateway ---
    void setGatewayMode(Mode mode);
    // The gateway's reply; by default retcode 0, quit 0, logicServer().
    void setGatewayReply(int retcode, int quit, const std::string& logicServer);

    // --- the logic server ---
    void setLogicMode(Mode mode);
    // The version in the server info ("3.3.0", the build's, by default).
    void setVersion(const std::string& version);
    // The server clock in the server info; 0 (the default): the wall clock.
    void setServerTime(uint32_t serverTime);
    // The tuning table in the server info.
    void setTuning(const Json::Value& tuning);
    Json::Value tuning() const;
    // Replies sent with the server info, in one list; by default a Google Play
    // shop of three packages, ad location 1 and the ad rules. Empty: the
    // server info alone.
    void setExtraReplies(const std::vector<Json::Value>& replies);
    // The verdict on verify requests; by default each is verified (retcode 0)
    // whose signed purchase data names its order and product, and any other
    // refused (RefReplies::kForgedPurchase).
    void setVerdict(Verdict verdict);
    // Replaces every answer of the logic server (empty function: back to the
    // answers above); more than one reply is sent as a list.
    void setLogicReplies(Verdict replies);

    // --- the other payment providers (purchase platforms 3 to 8) ---
    // The answers to their begin and verify requests (RefReplies numbers
    // them); by default providerAnswer's. Empty function: back to those.
    void setProviderReplies(Verdict replies);
    // The default answer: the provider desk's (see ProviderDesk).
    Json::Value providerAnswer(const Json::Value& request);

    // Every request decoded so far, in arrival order.
    std::vector<Request> requests() const;
    // Requests of a type received by a server ("gateway" or "logic").
    size_t count(const std::string& server, int type) const;
    // Requests that could not be decoded.
    size_t undecodable() const;

private:
    bool start(httplib::Server& server, int wantedPort, int& port, std::thread& thread, const std::string& name);
    void handle(const std::string& server, const httplib::Request& request, httplib::Response& response);
    Json::Value replyTo(const std::string& server, const Json::Value& message);

    std::unique_ptr<httplib::Server> gateway_;
    std::unique_ptr<httplib::Server> logic_;
    std::thread gatewayThread_;
    std::thread logicThread_;
    int gatewayPort_ = -1;
    int logicPort_ = -1;
    bool ok_ = false;
    std::string problem_;
    std::string requestKey_;
    std::string replyKey_;

    mutable std::mutex mutex_;
    Mode gatewayMode_ = Mode::kAnswer;
    Mode logicMode_ = Mode::kAnswer;
    Json::Value gatewayReply_;
    std::string version_;
    uint32_t serverTime_ = 0;
    Json::Value tuning_;
    std::vector<Json::Value> extras_;
    Verdict verdict_;
    Verdict logicReplies_;
    Verdict providerReplies_;
    ProviderDesk providers_;
    std::vector<Request> requests_;
    size_t undecodable_ = 0;
};

}  // namespace testsupport
