/*
 * Answers HTTPS on the loopback address with a self-signed certificate and counts failed
 * handshakes and received requests. The constructor prepares the TLS context and the listening
 * socket before it starts the thread, and the destructor joins the thread before it releases
 * either. Connections are served one after another on that thread. The stop flag and the counters
 * are atomic because the owner's thread uses them while the server runs.
 */
#include "startup/UntrustedTlsServer.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

namespace startuptest {
namespace {

// Bounds how long an idle server takes to notice the stop flag, and so how long the destructor
// waits for it.
constexpr int kPollMs = 20;
constexpr int kIoTimeoutSeconds = 5;
constexpr long kValiditySeconds = 3600;
constexpr char kReply[] = "HTTP/1.1 200 OK\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";

// A fresh key and a certificate for 127.0.0.1 signed by that key alone.
bool makeIdentity(SSL_CTX* context) {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* cert = X509_new();
    bool done = key != nullptr && cert != nullptr;
    if (done) {
        ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
        X509_gmtime_adj(X509_getm_notBefore(cert), 0);
        X509_gmtime_adj(X509_getm_notAfter(cert), kValiditySeconds);
        X509_set_pubkey(cert, key);
        X509_NAME* name = X509_get_subject_name(cert);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1,
                                   -1, 0);
        // Issuer and subject are the same name, so no chain leads from this certificate to a root
        // the client knows.
        X509_set_issuer_name(cert, name);
        done = X509_sign(cert, key, EVP_sha256()) > 0 && SSL_CTX_use_certificate(context, cert) == 1 &&
               SSL_CTX_use_PrivateKey(context, key) == 1;
    }
    // The context holds its own references to both, so they outlive these calls. Both functions
    // accept null, which lets the failure path share this exit.
    X509_free(cert);
    EVP_PKEY_free(key);
    return done;
}

}  // namespace

UntrustedTlsServer::UntrustedTlsServer() {
    context_ = SSL_CTX_new(TLS_server_method());
    EXPECT_TRUE(context_ != nullptr && makeIdentity(context_));
    socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
    // The port stays 0, which makes the system choose a free one at bind; getsockname below reads
    // back which.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    EXPECT_EQ(::bind(socket_, reinterpret_cast<sockaddr*>(&address), length), 0);
    EXPECT_EQ(::listen(socket_, 8), 0);
    EXPECT_EQ(::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length), 0);
    port_ = ntohs(address.sin_port);
    // Started last, since serve() uses the socket and the context at once.
    thread_ = std::thread([this] { serve(); });
}

UntrustedTlsServer::~UntrustedTlsServer() {
    stop_.store(true);
    thread_.join();
    ::close(socket_);
    SSL_CTX_free(context_);
}

std::string UntrustedTlsServer::url(const std::string& path) const {
    return "https://127.0.0.1:" + std::to_string(port_) + path;
}

void UntrustedTlsServer::serve() {
    while (!stop_.load()) {
        pollfd waiting{socket_, POLLIN, 0};
        // A timeout gives 0 and an interrupted wait a negative value; both go back to the stop
        // flag.
        if (::poll(&waiting, 1, kPollMs) <= 0) continue;
        const int connection = ::accept(socket_, nullptr, nullptr);
        if (connection < 0) continue;
        // A client that stops talking must not hold the server (and its owner) up.
        timeval limit{kIoTimeoutSeconds, 0};
        ::setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
        ::setsockopt(connection, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
        handle(connection);
        ::close(connection);
    }
}

void UntrustedTlsServer::handle(int connection) {
    SSL* ssl = SSL_new(context_);
    SSL_set_fd(ssl, connection);
    // A client that turns the certificate down breaks off here, before it has sent a request.
    if (SSL_accept(ssl) != 1) {
        refused_.fetch_add(1);
    } else {
        char buffer[4096];
        // One successful read counts as a request, whatever it holds. A client that completes the
        // handshake and closes without sending anything adds to neither counter.
        if (SSL_read(ssl, buffer, sizeof buffer) > 0) {
            requests_.fetch_add(1);
            // The size less one leaves out the string's terminating zero.
            SSL_write(ssl, kReply, sizeof kReply - 1);
        }
        SSL_shutdown(ssl);
    }
    SSL_free(ssl);
}

}  // namespace startuptest
