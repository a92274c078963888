// Runs a bound cpp-httplib server's loop on a thread and returns once the loop
// runs: a server stopped before its loop starts never notices and could never
// be joined.
#pragma once

#include <thread>

namespace httplib {
class Server;
}

namespace testsupport {

// Starts thread on server.listen_after_bind(); false when the loop ended
// before it was seen running.
bool startListenThread(httplib::Server& server, std::thread& thread);

}  // namespace testsupport
