// A TLS server on 127.0.0.1 whose certificate nobody trusts (self-signed,
// made afresh), for showing that an https gateway is checked: it counts the
// handshakes clients attempt and whether any request got through one.
#pragma once

#include <atomic>
#include <string>
#include <thread>

typedef struct ssl_ctx_st SSL_CTX;

namespace startuptest {

class UntrustedTlsServer {
public:
    // Listening on an ephemeral port, serving on its own thread.
    UntrustedTlsServer();
    ~UntrustedTlsServer();
    UntrustedTlsServer(const UntrustedTlsServer&) = delete;
    UntrustedTlsServer& operator=(const UntrustedTlsServer&) = delete;

    // "https://127.0.0.1:<port>" + path.
    std::string url(const std::string& path) const;
    // Connections whose handshake the client broke off.
    int refusedHandshakes() const { return refused_.load(); }
    // Requests read over a completed handshake (answered 200).
    int requests() const { return requests_.load(); }

private:
    void serve();
    void handle(int connection);

    SSL_CTX* context_ = nullptr;
    int socket_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> refused_{0};
    std::atomic<int> requests_{0};
    std::thread thread_;
};

}  // namespace startuptest
