// Ends the process on the game's behalf (a failed start-up, the server's
// order to quit), through a handler that tests replace to see the status.
#pragma once

#include <functional>

class ProcessExit {
public:
    // Receives the exit status. The default ends the process with std::exit.
    using Handler = std::function<void(int status)>;

    // Hands status to the handler in force. With the default handler this
    // does not return; with a test's handler it does, and the caller stops
    // what it was doing.
    static void exit(int status);
    // Replaces the handler; an empty one restores the default.
    static void setHandler(Handler handler);
};
