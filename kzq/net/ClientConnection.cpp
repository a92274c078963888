#include "kzq/net/ClientConnection.h"

#include "engine/Log.h"
#include "kzq/core/RC4.h"
#include "kzq/core/ScopedMutex.h"
#include "kzq/core/ZLibUtil.h"
#include "kzq/net/Protocol.h"
#include "kzq/net/ProtocolCoder.h"

namespace kzq {

ClientConnection::~ClientConnection() { close(true, ClientSocket::kGracefulClose); }

SharedPtr<ClientSocket> ClientConnection::currentSocket() {
    ScopedMutex lock(socketMutex);
    return socket;
}

SharedPtr<ClientSocket> ClientConnection::takeSocket() {
    ScopedMutex lock(socketMutex);
    SharedPtr<ClientSocket> held = socket;
    socket.reset();
    if (held) closing = held;
    return held;
}

SharedPtr<ClientSocket> ClientConnection::takeClosing() {
    ScopedMutex lock(socketMutex);
    SharedPtr<ClientSocket> held = closing;
    closing.reset();
    return held;
}

bool ClientConnection::isOpen() { return static_cast<bool>(currentSocket()); }

bool ClientConnection::connect(const std::string& host, int port, uint32_t connectTimeout) {
    close(true, ClientSocket::kGracefulClose);
    SharedPtr<ClientSocket> fresh = ClientSocket::createSocket(this, connectTimeout);
    {
        ScopedMutex lock(socketMutex);
        socket = fresh;
    }
    if (fresh->connect(host, port)) return true;
    fresh->destroy();
    takeSocket();
    takeClosing();
    return false;
}

bool ClientConnection::send(const std::string& text) {
    const SharedPtr<ClientSocket> held = currentSocket();
    if (!held) {
        engine::log("error:ClientConnection::send, connection is in closed state");
        return false;
    }
    std::string payload = text;
    if (compress && !ZLibUtil::deflate(text, payload)) {
        engine::log("error:ClientConnection::send, compress failed, length=%zu", text.size());
        return false;
    }
    if (!sendKey.empty()) RC4(sendKey).crypt(payload, payload);
    if (payload.size() > ClientSocket::kMaxPacketBytes) {
        engine::log("error:ClientConnection::send, protocol length invalid, length=%zu", payload.size());
        return false;
    }
    return held->send(payload);
}

bool ClientConnection::send(const Protocol* protocol) {
    if (!currentSocket()) {
        engine::log("error:ClientConnection::send, connection is in closed state");
        return false;
    }
    if (coder == nullptr || protocol == nullptr) {
        engine::log("error:ClientConnection::send, no coder or no protocol");
        return false;
    }
    std::string text;
    coder->encode(protocol, text);
    return send(text);
}

void ClientConnection::close(bool forget, int reason) {
    const SharedPtr<ClientSocket> held = takeSocket();
    if (!forget) {
        if (held) held->close(reason);
        return;
    }
    const SharedPtr<ClientSocket> closed = takeClosing();
    if (closed) closed->onConnectionDeleted();
}

void ClientConnection::onNewPackets(const std::vector<std::string>& packets) {
    for (const std::string& packet : packets) {
        if (recvKey.empty() && !compress) {
            onNewPacket(packet);
            continue;
        }
        std::string bytes = packet;
        if (!recvKey.empty()) RC4(recvKey).crypt(bytes, bytes);
        if (compress) {
            std::string inflated;
            if (!ZLibUtil::inflate(bytes, inflated)) inflated.clear();
            bytes.swap(inflated);
        }
        onNewPacket(bytes);
    }
}

void ClientConnection::onNewPacket(const std::string& packet) {
    Protocol* record = coder != nullptr ? coder->decode(packet) : nullptr;
    if (record != nullptr) {
        onNewProtocol(record);
        return;
    }
    engine::log("error:ClientConnection::onNewPacket, received invalid protocol");
    onProtocolError();
    // This runs on the reading thread with the socket's state lock held.
    const SharedPtr<ClientSocket> held = takeSocket();
    if (held) held->closeWithoutMutex(ClientSocket::kGracefulClose);
}

void ClientConnection::onNewProtocol(Protocol* protocol) { delete protocol; }

}  // namespace kzq
