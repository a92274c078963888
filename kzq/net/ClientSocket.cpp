/*
 * Carries length-framed packets over one non-blocking descriptor with two threads that work in
 * short turns. The writer drives the socket's life: it finishes the connect, moves packets from
 * sendQueue through writeBuffer to the descriptor, and runs cleanup. The reader gathers bytes in
 * readBuffer, cuts out whole packets and hands them to the connection. A close is a request: it
 * sets closedReason and wakes the writer, which cleans up on a later turn. sendMutex may be taken
 * while stateMutex is held, never the other way round.
 */
#include "kzq/net/ClientSocket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

#include "engine/Log.h"
#include "kzq/core/ScopedMutex.h"
#include "kzq/net/ClientConnection.h"

namespace kzq {
namespace {

// kMaxBufferBytes adds the same 4 to kMaxPacketBytes, so the two must change together.
constexpr size_t kLengthBytes = 4;
constexpr int64_t kNanosPerMilli = 1000000;
constexpr int64_t kNanosPerSecond = 1000000000;

// The high byte goes first: 258 payload bytes are preceded by 00 00 01 02.
std::string frame(const std::string& packet) {
    const auto length = static_cast<uint32_t>(packet.size());
    std::string framed;
    framed.reserve(kLengthBytes + packet.size());
    for (int shift = 24; shift >= 0; shift -= 8) framed.push_back(static_cast<char>((length >> shift) & 0xFF));
    framed += packet;
    return framed;
}

// Without the unsigned cast a byte such as 0xC8 would be sign-extended where char is signed and
// spoil the higher bits. The caller makes sure four bytes exist from at.
uint32_t lengthAt(const std::string& bytes, size_t at) {
    uint32_t length = 0;
    for (size_t i = 0; i < kLengthBytes; ++i) length = (length << 8) | static_cast<unsigned char>(bytes[at + i]);
    return length;
}

}  // namespace

int ClientSocketReadThread::run() { return socket_->readThreadProc(); }

int ClientSocketWriteThread::run() { return socket_->writeThreadProc(); }

ClientSocket::ClientSocket(ClientConnection* connection, uint32_t connectTimeout)
    : connection(connection),
      connectTimeout(connectTimeout),
      wakeFd(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)),
      readThread(this),
      writeThread(this) {}

ClientSocket::~ClientSocket() {
    if (fd >= 0) ::close(fd);
    // cleanup leaves wakeFd open until here, because a holder of a reference may still call close,
    // which writes to it.
    if (wakeFd >= 0) ::close(wakeFd);
}

SharedPtr<ClientSocket> ClientSocket::createSocket(ClientConnection* connection, uint32_t connectTimeout) {
    auto* socket = new ClientSocket(connection, connectTimeout);
    // The socket owns itself, so it outlives a connection that lets go while packets are queued.
    // When connect returns false no writer is left to call destroy, so the caller has to.
    socket->self = SharedPtr<ClientSocket>(socket);
    return socket->self;
}

bool ClientSocket::connect(const std::string& host, int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    if (port < 0 || port > 65535 || inet_pton(AF_INET, host.c_str(), &address.sin_addr) != 1) {
        engine::log("error:ClientSocket::inet_pton failed: %s:%d", host.c_str(), port);
        return false;
    }
    fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0 || wakeFd < 0) {
        engine::log("error:ClientSocket::create socket failed");
        return false;
    }
    const int flags = fcntl(fd, F_GETFL, 0);
    fcntl(fd, F_SETFL, flags | O_NONBLOCK);
    const int on = 1;
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    // Sizes are set before connecting because TCP settles window scaling during the handshake.
    const int size = kSocketBufferBytes;
    setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &size, sizeof size);
    setsockopt(fd, SOL_SOCKET, SO_SNDBUF, &size, sizeof size);
    // The outcome is read by the writer once the socket turns writable.
    (void)::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    // Deadline and state are in place before the threads start, since the writer's first turn uses
    // both.
    connectDeadlineNs = Cond::monotonicNanos() + static_cast<int64_t>(connectTimeout) * kNanosPerSecond;
    state.store(kConnecting);
    if (!readThread.start()) {
        ::close(fd);
        fd = -1;
        state.store(kNotConnected);
        return false;
    }
    if (!writeThread.start()) {
        // The reader is running: end it before the caller drops the socket.
        {
            // fail makes the reader's next turn return 0, and shutdown cuts its wait short. The
            // lock is released before waitStop because the reader may need stateMutex to finish
            // its turn.
            ScopedMutex lock(stateMutex);
            fail(kError);
        }
        ::shutdown(fd, SHUT_RDWR);
        readThread.waitStop();
        ::close(fd);
        fd = -1;
        return false;
    }
    return true;
}

bool ClientSocket::send(const std::string& packet) {
    // Only closedReason is tested, so packets sent while still connecting are accepted and stay
    // queued until the connect succeeds.
    if (closedReason.load() != kOpen) {
        engine::log("error:ClientSocket::send: socket is in closed state");
        return false;
    }
    if (packet.size() > kMaxPacketBytes) {
        engine::log("error:ClientSocket::send, packet length invalid, length=%zu", packet.size());
        return false;
    }
    {
        ScopedMutex lock(sendMutex);
        sendQueue.push_back(frame(packet));
    }
    wakeWriter();
    return true;
}

void ClientSocket::close(int reason) {
    ScopedMutex lock(stateMutex);
    closeWithoutMutex(reason);
}

// A graceful close never replaces an earlier reason: after fail(kError), reason 2 leaves 3 in
// place, while a reason such as 7 overwrites it. During a connect the state is kept, so the writer
// can still complete it and then drain the queue.
void ClientSocket::closeWithoutMutex(int reason) {
    if (reason == kGracefulClose) {
        if (state.load() != kConnecting) state.store(kNotConnected);
        if (closedReason.load() == kOpen) closedReason.store(kGracefulClose);
    } else {
        state.store(kNotConnected);
        closedReason.store(reason);
    }
    wakeForClose();
}

// Taking stateMutex waits out a running callback. cleanup needs the same lock before it reports,
// so it finds connection already null.
void ClientSocket::onConnectionDeleted() {
    ScopedMutex lock(stateMutex);
    closeWithoutMutex(kGracefulClose);
    connection = nullptr;
}

// This may release the last reference and delete the object, so no member may be touched
// afterwards.
void ClientSocket::destroy() { self.reset(); }

void ClientSocket::fail(int reason) {
    state.store(kNotConnected);
    closedReason.store(reason);
    wakeForClose();
}

void ClientSocket::wakeWriter() {
    // The writer checks the queue and starts its wait under this mutex, so a broadcast for a new
    // packet cannot slip in between.
    ScopedMutex lock(sendMutex);
    sendCond.broadcast();
}

void ClientSocket::wakeForClose() {
    wakeWriter();
    // The eventfd keeps its count, so a close that comes before the writer polls still ends that
    // poll.
    const uint64_t one = 1;
    (void)::write(wakeFd, &one, sizeof one);
}

int ClientSocket::waitFor(short events, int ms, bool wakeable) {
    pollfd entries[2] = {{fd, events, 0}, {wakeFd, POLLIN, 0}};
    const int ready = ::poll(entries, wakeable ? 2 : 1, ms);
    // An interrupted poll counts as woken, which just leads to another turn.
    if (ready < 0) return errno == EINTR ? kWoken : -1;
    if (ready == 0) return 0;
    if (wakeable && (entries[1].revents & POLLIN) != 0) {
        // Reading resets the count; otherwise every later poll would return at once. If the socket
        // is ready too, it is served first.
        uint64_t count = 0;
        (void)::read(wakeFd, &count, sizeof count);
        if (entries[0].revents == 0) return kWoken;
    }
    return 1;
}

// --- the writer ---

void ClientSocket::fillWriteBuffer() {
    // A packet of the largest size takes 65536 + 4 = 65540 bytes framed, exactly the bound, so it
    // fits once writeBuffer is empty and cannot block the queue.
    while (!sendQueue.empty() && writeBuffer.size() + sendQueue.front().size() <= kMaxBufferBytes) {
        writeBuffer += sendQueue.front();
        sendQueue.pop_front();
    }
}

int ClientSocket::checkWrite() {
    const int reason = closedReason.load();
    if (reason != kOpen && reason != kGracefulClose) return -1;
    // While connecting, the queue is left alone and 1 sends the writer on to wait for the
    // connect's outcome.
    if (state.load() == kConnecting) return 1;
    ScopedMutex lock(sendMutex);
    fillWriteBuffer();
    if (!writeBuffer.empty()) return 1;
    // A graceful close ends only here or after the wait, once both the queue and writeBuffer are
    // empty.
    if (closedReason.load() == kGracefulClose) return -1;
    sendCond.wait(sendMutex, kWaitMs);
    const int after = closedReason.load();
    if (after != kOpen && after != kGracefulClose) return -1;
    fillWriteBuffer();
    if (!writeBuffer.empty()) return 1;
    return after == kGracefulClose ? -1 : 0;
}

int ClientSocket::writeThreadProc() {
    const int check = checkWrite();
    if (check < 0) {
        cleanup();
        return -1;  // the socket may be gone: touch nothing
    }
    if (check == 0) return 1;
    const bool connecting = state.load() == kConnecting;
    int timeoutMs = kWaitMs;
    if (connecting) {
        // The time left is worked out anew each turn, so wake-ups do not extend the limit: with
        // 2.5 s left the wait is 2500 ms, and past the deadline it is a single check.
        const int64_t left = (connectDeadlineNs - Cond::monotonicNanos()) / kNanosPerMilli;
        timeoutMs = left > 0 ? static_cast<int>(left) : 0;
    }
    const int ready = waitFor(POLLOUT, timeoutMs, true);
    if (ready == kWoken) return 1;  // a close: the next turn sees it
    if (connecting) {
        if (ready > 0) {
            doConnect();
        } else {
            // Time-out and poll error end alike: onConnected(false) now, then onClosed from
            // cleanup on a later turn.
            ScopedMutex lock(stateMutex);
            if (connection != nullptr) connection->onConnected(false);
            fail(kError);
        }
    } else if (ready > 0) {
        doWrite();
    } else if (ready < 0) {
        ScopedMutex lock(stateMutex);
        fail(kError);
    }
    return 1;
}

void ClientSocket::doConnect() {
    const int reason = closedReason.load();
    if (reason != kOpen && reason != kGracefulClose) return;
    int error = 0;
    socklen_t length = sizeof error;
    // Writable only means that the attempt has ended; SO_ERROR tells whether it succeeded.
    if (getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) != 0) error = errno;
    ScopedMutex lock(stateMutex);
    if (error != 0) {
        if (connection != nullptr) connection->onConnected(false);
        fail(kError);
        return;
    }
    // The state is set before the callback, and it is also what lets the reader start receiving.
    state.store(kConnected);
    if (connection != nullptr) connection->onConnected(true);
}

void ClientSocket::doWrite() {
    const int reason = closedReason.load();
    if (reason != kOpen && reason != kGracefulClose) return;
    // MSG_NOSIGNAL turns a write to a broken connection into an error instead of a SIGPIPE that
    // could end the process.
    const ssize_t sent = ::send(fd, writeBuffer.data(), writeBuffer.size(), MSG_NOSIGNAL);
    if (sent < 0) {
        if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) return;
        ScopedMutex lock(stateMutex);
        fail(kError);
        return;
    }
    // A send may take only part: if 4 of 10 bytes went out, the other 6 stay in front and later
    // packets are appended behind them.
    writeBuffer.erase(0, static_cast<size_t>(sent));
}

void ClientSocket::cleanup() {
    {
        ScopedMutex lock(stateMutex);
        if (connection != nullptr) connection->onClosed(closedReason.load());
        // With connection null, onClosed is the last callback. The lock ends here because the
        // reader may need it before waitStop can return.
        connection = nullptr;
    }
    readThread.stop();
    writeThread.stop();
    // Wake the reader from its wait and let it end before the descriptor is
    // closed, so it can never wait on or read a descriptor number reused since.
    ::shutdown(fd, SHUT_RDWR);
    readThread.waitStop();
    ::close(fd);
    fd = -1;
    destroy();
}

// --- the reader ---

int ClientSocket::readThreadProc() {
    // Any close ends the reader, a graceful one included; only the writer carries on to drain the
    // queue.
    if (closedReason.load() != kOpen) return 0;
    const int ready = waitFor(POLLIN, kWaitMs, false);
    if (state.load() != kConnected) return 1;
    // An interrupted wait gives kWoken, which also passes; recv then finds nothing and returns
    // EAGAIN.
    if (ready > 0) {
        doRead();
    } else if (ready < 0) {
        ScopedMutex lock(stateMutex);
        fail(kError);
    }
    return 1;
}

void ClientSocket::doRead() {
    if (closedReason.load() != kOpen || readBuffer.size() >= kMaxBufferBytes) return;
    const size_t held = readBuffer.size();
    readBuffer.resize(kMaxBufferBytes);
    const ssize_t got = ::recv(fd, &readBuffer[held], kMaxBufferBytes - held, 0);
    readBuffer.resize(held + static_cast<size_t>(got > 0 ? got : 0));
    if (got < 0) {
        if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) return;
        ScopedMutex lock(stateMutex);
        fail(kError);
        return;
    }
    // Zero bytes mean the peer has ended its side. Reason 1 is not graceful, so packets still
    // queued for sending are dropped.
    if (got == 0) {
        ScopedMutex lock(stateMutex);
        fail(kPeerClosed);
        return;
    }
    std::vector<std::string> packets;
    size_t at = 0;
    while (readBuffer.size() - at >= kLengthBytes) {
        const uint32_t length = lengthAt(readBuffer, at);
        // After a bad length the next packet's start is unknown, so the socket is closed. Packets
        // already cut from this read are not delivered.
        if (length > kMaxPacketBytes) {
            engine::log("error:ClientSocket::doRead, protocol length invalid, length=%d", static_cast<int>(length));
            ScopedMutex lock(stateMutex);
            fail(kError);
            return;
        }
        // With 13 bytes holding a 3-byte packet and a header announcing 5, the first moves at to
        // 7; then 13 - 7 - 4 = 2 is less than 5, so the loop stops and 6 bytes are kept.
        if (readBuffer.size() - at - kLengthBytes < length) break;
        packets.emplace_back(readBuffer, at + kLengthBytes, length);
        at += kLengthBytes + length;
    }
    // What remains is less than one full frame, at most 65539 bytes, so the next recv has room. A
    // zero-length recv would look like a peer close.
    readBuffer.erase(0, at);
    if (packets.empty()) return;
    ScopedMutex lock(stateMutex);
    if (connection != nullptr) connection->onNewPackets(packets);
}

}  // namespace kzq
