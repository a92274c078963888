// The reading thread of a kzq::ClientSocket: each turn is one readThreadProc.
#pragma once

#include "kzq/core/Thread.h"

namespace kzq {

class ClientSocket;

class ClientSocketReadThread : public Thread {
public:
    explicit ClientSocketReadThread(ClientSocket* socket) : socket_(socket) {}

protected:
    int run() override;

private:
    ClientSocket* socket_;
};

}  // namespace kzq
