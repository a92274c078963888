#include "TcpPeer.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace nettest {
namespace {

constexpr int kLimitMs = 10000;

bool waitReady(int fd, short events) {
    pollfd entry{fd, events, 0};
    int ready = 0;
    do {
        ready = ::poll(&entry, 1, kLimitMs);
    } while (ready < 0 && errno == EINTR);
    return ready > 0;
}

sockaddr_in loopback(int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

}  // namespace

TcpPeer::TcpPeer(bool fullAcceptQueue) {
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address = loopback(0);
    if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listener_, fullAcceptQueue ? 0 : 4) != 0) {
        ADD_FAILURE() << "no loopback listener: " << errno;
        return;
    }
    socklen_t length = sizeof address;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    if (!fullAcceptQueue) return;
    filler_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    address = loopback(port_);
    if (::connect(filler_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ADD_FAILURE() << "the filler connection failed: " << errno;
    }
}

TcpPeer::~TcpPeer() {
    for (int fd : {client_, filler_, listener_}) {
        if (fd >= 0) ::close(fd);
    }
}

bool TcpPeer::accept() {
    if (!waitReady(listener_, POLLIN)) return false;
    client_ = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    return client_ >= 0;
}

bool TcpPeer::sendRaw(const std::string& bytes) {
    size_t sent = 0;
    while (sent < bytes.size()) {
        if (!waitReady(client_, POLLOUT)) return false;
        const ssize_t n = ::send(client_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        sent += static_cast<size_t>(n);
    }
    return true;
}

bool TcpPeer::sendPacket(const std::string& payload) { return sendRaw(frame(payload)); }

std::string TcpPeer::frame(const std::string& payload) {
    const auto length = static_cast<uint32_t>(payload.size());
    std::string framed;
    for (int shift = 24; shift >= 0; shift -= 8) framed.push_back(static_cast<char>((length >> shift) & 0xFF));
    return framed + payload;
}

bool TcpPeer::readExactly(size_t count, std::string& out) {
    out.clear();
    char buffer[65536];
    while (out.size() < count) {
        if (!waitReady(client_, POLLIN)) return false;
        const size_t want = std::min(sizeof buffer, count - out.size());
        const ssize_t n = ::recv(client_, buffer, want, 0);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        out.append(buffer, static_cast<size_t>(n));
    }
    return true;
}

bool TcpPeer::readPacket(std::string& payload) {
    std::string head;
    if (!readExactly(4, head)) return false;
    uint32_t length = 0;
    for (char c : head) length = (length << 8) | static_cast<unsigned char>(c);
    return readExactly(length, payload);
}

bool TcpPeer::clientClosed() {
    char buffer[65536];
    for (;;) {
        if (!waitReady(client_, POLLIN)) return false;
        const ssize_t n = ::recv(client_, buffer, sizeof buffer, 0);
        if (n == 0) return true;
        if (n < 0 && errno != EINTR) return errno == ECONNRESET;
    }
}

void TcpPeer::shrinkReceiveBuffer() {
    const int size = 1;
    ::setsockopt(client_, SOL_SOCKET, SO_RCVBUF, &size, sizeof size);
}

void TcpPeer::closeClient() {
    if (client_ >= 0) ::close(client_);
    client_ = -1;
}

}  // namespace nettest
