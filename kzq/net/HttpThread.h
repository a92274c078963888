// One HTTP worker: takes requests of its priority from the shared queue, one at
// a time in queue order, performs each and tells its handler.
#pragma once

#include "kzq/core/BlockingQueue.h"
#include "kzq/core/Thread.h"
#include "kzq/net/HttpEntry.h"

namespace kzq {

class HttpThread : public Thread {
public:
    using Queue = BlockingQueue<HttpEntry const*>;

    // How long an idle worker waits for a request before it looks for a stop
    // request again (milliseconds).
    static constexpr int kIdleWaitMs = 1000;

    // Serves queue (not owned; it outlives the worker).
    explicit HttpThread(Queue* queue);

    Queue* queue;

protected:
    // One request: start, transfer, success or failure, then the request is
    // deleted. A null item only wakes the worker. Always asks for another turn.
    int run() override;
};

}  // namespace kzq
