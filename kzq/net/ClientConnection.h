// A persistent TCP connection to a game server for message traffic outside
// HTTP: turns message records into packets and back through a coder, with
// optional raw deflate and RC4 per packet, over a kzq::ClientSocket. A
// subclass sets the keys, the coder and compression and overrides the
// callbacks.
//
// Threads: the callbacks run on the socket's threads with its state lock
// held, so a subclass hands results to the game thread itself (for example
// through the event hand-over), and inside a callback it may send but may
// not call close (the socket closes itself through closeWithoutMutex). A
// subclass calls close(true) first in its own destructor, so no callback
// runs on a half-destroyed object.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "kzq/core/Mutex.h"
#include "kzq/core/SharedPtr.h"
#include "kzq/net/ClientSocket.h"

namespace kzq {

class Protocol;
class ProtocolCoder;

class ClientConnection {
public:
    ClientConnection() = default;
    // close(true): no socket reaches the connection any more.
    virtual ~ClientConnection();
    ClientConnection(const ClientConnection&) = delete;
    ClientConnection& operator=(const ClientConnection&) = delete;

    // Starts connecting to a dotted IPv4 host (a socket still held is
    // forgotten first); connectTimeout in seconds. True: the attempt has
    // started and onConnected tells its outcome. False (logged) when host is
    // no dotted IPv4 address or no socket can be made.
    bool connect(const std::string& host, int port, uint32_t connectTimeout);
    // Sends text as one packet: deflated when compress is on, then enciphered
    // under sendKey when set. False (logged) without a socket, when deflate
    // fails, when the payload is longer than 65536 bytes, or when the socket
    // is closing.
    bool send(const std::string& text);
    // The coder's text of the record, sent as above; false (logged) also
    // without a coder.
    bool send(const Protocol* protocol);
    // Closes and drops the socket: forget true tells the socket, and one
    // closed before that has not reported yet, that nothing more reaches this
    // connection (waiting for a callback in progress; queued packets are still
    // sent); otherwise close(reason) (2 sends what is queued first; onClosed
    // follows). Nothing without a socket. Not from inside a callback.
    void close(bool forget, int reason);
    // Whether a socket is held.
    bool isOpen();

protected:
    friend class ClientSocket;

    // The connect's outcome (on the writing thread).
    virtual void onConnected(bool /*connected*/) {}
    // The socket has closed, with its closedReason (on the writing thread).
    virtual void onClosed(int /*reason*/) {}
    // A packet could not be decoded; the connection then closes itself.
    virtual void onProtocolError() {}
    // One packet's payload, deciphered and inflated (empty when it did not
    // inflate). The default decodes it with the coder: a record goes to
    // onNewProtocol; none logs, calls onProtocolError and closes with reason 2.
    virtual void onNewPacket(const std::string& packet);
    // A decoded record, owned by the callee. The default deletes it.
    virtual void onNewProtocol(Protocol* protocol);

    // Packets in arrival order, each reversed (RC4 under recvKey, inflate when
    // compress) and handed to onNewPacket (on the reading thread).
    void onNewPackets(const std::vector<std::string>& packets);

    // RC4 keys of outgoing and incoming packets; empty: none.
    std::string sendKey;
    std::string recvKey;
    // Not owned.
    const ProtocolCoder* coder = nullptr;
    // Raw deflate outgoing and raw inflate incoming packets.
    bool compress = false;

private:
    // The socket held now, as a new reference (empty when none).
    SharedPtr<ClientSocket> currentSocket();
    // Drops the socket held and returns it (empty when none); it is kept as
    // closing until the connection forgets it.
    SharedPtr<ClientSocket> takeSocket();
    // Drops the closing socket and returns it.
    SharedPtr<ClientSocket> takeClosing();

    // Empty when closed. Guarded by socketMutex, which is only ever taken
    // alone or inside the socket's state lock, never around it.
    SharedPtr<ClientSocket> socket;
    // The socket last closed, which may still call onClosed.
    SharedPtr<ClientSocket> closing;
    Mutex socketMutex;
};

}  // namespace kzq
