/*
 * Starts a bound server's loop on the caller's thread object and waits until it runs or has ended.
 */
#include "support/refserver/ListenThread.h"

#include <httplib.h>

#include <atomic>
#include <memory>

namespace testsupport {

bool startListenThread(httplib::Server& server, std::thread& thread) {
    // Shared with the thread, which sets the flag after this function has returned.
    auto ended = std::make_shared<std::atomic<bool>>(false);
    thread = std::thread([&server, ended] {
        server.listen_after_bind();
        *ended = true;
    });
    while (!server.is_running() && !*ended) std::this_thread::yield();
    return !*ended;
}

}  // namespace testsupport
