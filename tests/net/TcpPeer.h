// The far end of the TCP client's tests: a listener on 127.0.0.1 (an
// ephemeral port) that accepts one client and speaks the packet framing (a
// 4-byte big-endian length, then the payload) in blocking calls with bounded
// waits, driven from the test's own thread.
#pragma once

#include <cstdint>
#include <string>

namespace nettest {

class TcpPeer {
public:
    // Listens; fails the test when no port can be bound. With a full accept
    // queue, one connection is made and left unaccepted, so the next connect
    // attempt waits unanswered (for the connect time-out).
    explicit TcpPeer(bool fullAcceptQueue = false);
    ~TcpPeer();
    TcpPeer(const TcpPeer&) = delete;
    TcpPeer& operator=(const TcpPeer&) = delete;

    int port() const { return port_; }
    // Accepts the client; false when none came within the limit.
    bool accept();
    // Writes the bytes as they are / framed as one packet; false on error.
    bool sendRaw(const std::string& bytes);
    bool sendPacket(const std::string& payload);
    // Reads one framed packet's payload; false when none came whole in time
    // or the client closed.
    bool readPacket(std::string& payload);
    // Whether the client has closed its end (reads to the end, bounded).
    bool clientClosed();
    // Stops reading for now: the socket's receive buffer stays as small as
    // the system allows, so a client's writes back up.
    void shrinkReceiveBuffer();
    // Closes the accepted client.
    void closeClient();

    // 4-byte big-endian length followed by the payload.
    static std::string frame(const std::string& payload);

private:
    bool readExactly(size_t count, std::string& out);

    int listener_ = -1;
    int client_ = -1;
    int filler_ = -1;
    int port_ = 0;
};

}  // namespace nettest
