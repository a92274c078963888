/*
 * Routes a request to end the process to a replaceable handler, falling back to std::exit.
 */
#include "logic/ProcessExit.h"

#include <cstdlib>
#include <utility>

namespace {

// Built on first use, so it is ready even during static initialization.
ProcessExit::Handler& handler() {
    static ProcessExit::Handler current;
    return current;
}

}  // namespace

void ProcessExit::exit(int status) {
    if (handler()) {
        handler()(status);
        return;
    }
    std::exit(status);
}

void ProcessExit::setHandler(Handler next) { handler() = std::move(next); }
