// A non-blocking IPv4 TCP socket with one reading and one writing thread that
// carries length-framed packets: each travels as a 4-byte big-endian length
// (at most 65536) and that many payload bytes. It tells its ClientConnection
// of the connect's outcome, of packets that arrived and of its close, on its
// own threads with stateMutex held.
//
// Lifetime: the socket lives while its connection or its own self reference
// holds it; the writing thread drops self when it has closed the descriptor.
#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "kzq/core/Cond.h"
#include "kzq/core/Mutex.h"
#include "kzq/core/SharedPtr.h"
#include "kzq/net/ClientSocketReadThread.h"
#include "kzq/net/ClientSocketWriteThread.h"

namespace kzq {

class ClientConnection;

class ClientSocket {
public:
    // Values of state.
    enum State { kNotConnected = 0, kConnecting = 1, kConnected = 2 };
    // Values of closedReason; any other value is a reason a caller gave.
    enum ClosedReason { kOpen = 0, kPeerClosed = 1, kGracefulClose = 2, kError = 3 };
    // The most payload bytes of one packet, and the read buffer's bound.
    static constexpr uint32_t kMaxPacketBytes = 65536;
    static constexpr size_t kMaxBufferBytes = kMaxPacketBytes + 4;
    // Socket buffer sizes asked of the system, in bytes.
    static constexpr int kSocketBufferBytes = 1638400;
    // How long one turn of a thread waits for the socket, and the writer for
    // packets (milliseconds).
    static constexpr int kWaitMs = 3000;

    // A new socket for connection: its self and the returned pointer both
    // refer to it. connectTimeout in seconds.
    static SharedPtr<ClientSocket> createSocket(ClientConnection* connection, uint32_t connectTimeout);
    ~ClientSocket();
    ClientSocket(const ClientSocket&) = delete;
    ClientSocket& operator=(const ClientSocket&) = delete;

    // Starts a non-blocking connect to a dotted IPv4 host and both threads;
    // the outcome comes through onConnected. False (logged, nothing started)
    // when host is no dotted IPv4 address or the socket cannot be made.
    bool connect(const std::string& host, int port);
    // Frames the packet and queues it for the writer; any thread, callbacks
    // included. False (logged) once the socket is closing or closed, or for
    // more than kMaxPacketBytes.
    bool send(const std::string& packet);
    // Closes: reason 2 lets the writer send what is queued first (and a
    // connect in progress go on); any other reason ends the socket at once.
    // Not from inside a callback (which holds stateMutex): use closeWithoutMutex.
    void close(int reason);
    // The same when the caller already holds stateMutex (inside a callback).
    void closeWithoutMutex(int reason);
    // The connection goes away: closes with reason 2 and tells it nothing more.
    void onConnectionDeleted();
    // Drops the socket's reference to itself.
    void destroy();
    // closedReason: 0 while open.
    int isClosed() const { return closedReason.load(); }
    int getState() const { return state.load(); }

    // One turn of each thread: > 0 another turn, 0 (reader) the thread ends,
    // < 0 (writer) the socket has been cleaned up and may be gone.
    int readThreadProc();
    int writeThreadProc();

private:
    ClientSocket(ClientConnection* connection, uint32_t connectTimeout);

    // Writer: 1 to write, 0 for another turn, -1 to clean up.
    int checkWrite();
    // Moves whole framed packets from the queue into writeBuffer (sendMutex held).
    void fillWriteBuffer();
    void doConnect();
    void doWrite();
    void doRead();
    // Tells the connection it is closed, stops the reader, closes the
    // descriptor and drops self.
    void cleanup();
    // Sets state 0 and the reason (stateMutex held) and wakes the writer.
    void fail(int reason);
    // Wakes the writer waiting for packets; wakeForClose also from its wait
    // for the socket, so a close is acted on at once.
    void wakeWriter();
    void wakeForClose();
    // Waits up to ms for the descriptor to be readable (POLLIN) or writable
    // (POLLOUT): 1 ready, 0 time-out, -1 error, kWoken when wakeable and a
    // close woke it first.
    static constexpr int kWoken = 2;
    int waitFor(short events, int ms, bool wakeable);

    int fd = -1;
    // Written under stateMutex; read anywhere.
    std::atomic<int32_t> state{kNotConnected};
    std::atomic<int32_t> closedReason{kOpen};
    SharedPtr<ClientSocket> self;
    ClientConnection* connection;  // guarded by stateMutex
    Mutex stateMutex;
    uint32_t connectTimeout;
    int64_t connectDeadlineNs = 0;  // monotonic; set by connect
    int wakeFd;                     // an eventfd the closers write to
    std::string readBuffer;         // reader only
    std::string writeBuffer;        // writer only
    std::deque<std::string> sendQueue;
    Mutex sendMutex;
    Cond sendCond;
    ClientSocketReadThread readThread;
    ClientSocketWriteThread writeThread;
};

}  // namespace kzq
