// A real HTTP server on 127.0.0.1 (an ephemeral port) for the network tests,
// running in the test process. It answers fixed statuses, redirects, delays,
// oversized and zip-bomb bodies, holds requests to count how many are in
// flight at once, serves resource files, and speaks the protocol framing with
// its own codec (WireCodec).
//
// Routes (GET and POST alike):
//   /status/N          status N, body "status N" (none for 204)
//   /echo              200, the request body
//   /hops/N            N > 0: 302 to /hops/N-1; 0: as /echo
//   /redirect?to=URL   302 to URL
//   /delay/MS          200 "late" after MS milliseconds (cut short when the server stops)
//   /big/N             200, N bytes
//   /gzip/N            200, N zero bytes sent gzip-compressed (Content-Encoding: gzip)
//   /deflate/N         200, the raw deflate stream of N zero bytes (no content encoding)
//   /hold/TAG          counts the request in flight under TAG and holds it until
//                      setHoldTarget's count is reached, release() is called, or 10 s pass
//   /proto[/MODE]      the protocol endpoint (see setProtocolReply); MODE "echo" answers
//                      the decoded body itself in the reply framing, without reading it
//   /res/PATH          the bytes set with setFile, or 404; failNext makes it answer 500;
//   /res-NAME/PATH     the same files (NAME in a-z), as another resource server
#pragma once

#include <json/json.h>

#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace nettest {

class TestHttpServer {
public:
    // One request as the server received it.
    struct Received {
        std::string method;
        std::string path;
        std::string body;
    };

    // Starts listening; fails the test when no port can be bound.
    TestHttpServer();
    // Releases held and delayed requests, then stops and joins the server.
    ~TestHttpServer();
    TestHttpServer(const TestHttpServer&) = delete;
    TestHttpServer& operator=(const TestHttpServer&) = delete;

    int port() const { return port_; }
    // "http://127.0.0.1:<port>" + path.
    std::string url(const std::string& path) const;

    // --- protocol endpoint ---
    // The framing of requests (deciphered with requestKey, inflated when
    // compress) and replies (deflated when compress, enciphered with replyKey).
    void setFraming(const std::string& requestKey, const std::string& replyKey, bool compress);
    // Builds the reply JSON text for a decoded request. The default answers
    // {"type": 101, "seq": <request seq>, "text": <request text>}.
    void setProtocolReply(std::function<std::string(const Json::Value& request)> reply);
    // The decoded texts of every protocol request, in arrival order.
    std::vector<std::string> protocolTexts() const;

    // --- resource files ---
    void setFile(const std::string& path, const std::string& bytes);
    // The next count requests of path answer 500.
    void failNext(const std::string& path, int count);
    // How long each /res request is held before it is answered (20 ms unless set).
    void setResourceHold(int ms);
    // Requests of /res/<path> so far.
    int hits(const std::string& path) const;

    // --- concurrency ---
    // /hold requests wait until this many are in flight (all tags together);
    // from then on none waits.
    void setHoldTarget(int inFlight);
    // Lets every held request finish.
    void release();
    // The most /hold requests of tag in flight at once ("" for all tags), and
    // the most /res requests in flight at once under "res".
    int peakInFlight(const std::string& tag) const;

    // Every request received, in arrival order.
    std::vector<Received> received() const;

private:
    void route();
    void record(const httplib::Request& request);
    void handleProtocol(const httplib::Request& request, httplib::Response& response, const std::string& mode);
    void handleHold(const std::string& tag, httplib::Response& response);
    void handleResource(const std::string& path, httplib::Response& response);
    // Waits up to ms or until the server stops; false when it stopped.
    bool sleepFor(int ms);
    void enter(const std::string& tag);
    void leave(const std::string& tag);

    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = -1;

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    bool released_ = false;
    int holdTarget_ = 0;
    int resourceHoldMs_ = 20;
    std::map<std::string, int> inFlight_;
    std::map<std::string, int> peak_;
    std::string requestKey_;
    std::string replyKey_;
    bool compress_ = false;
    std::function<std::string(const Json::Value&)> reply_;
    std::vector<std::string> protocolTexts_;
    std::map<std::string, std::string> files_;
    std::map<std::string, int> failures_;
    std::map<std::string, int> hits_;
    std::vector<Received> received_;
};

}  // namespace nettest
