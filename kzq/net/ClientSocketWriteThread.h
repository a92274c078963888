// The writing thread of a kzq::ClientSocket: each turn is one writeThreadProc.
#pragma once

#include "kzq/core/Thread.h"

namespace kzq {

class ClientSocket;

class ClientSocketWriteThread : public Thread {
public:
    explicit ClientSocketWriteThread(ClientSocket* socket) : socket_(socket) {}

protected:
    int run() override;

private:
    ClientSocket* socket_;
};

}  // namespace kzq
