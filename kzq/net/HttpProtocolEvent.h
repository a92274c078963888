// "kEventTypeHttpNewProtocol": one finished protocol request, handed from its
// worker to the game thread; the worker waits until the listeners have run.
#pragma once

#include "kzq/core/WEvent.h"
#include "kzq/net/HttpEntry.h"

namespace kzq {

class Protocol;

inline constexpr const char* kEventTypeHttpNewProtocol = "kEventTypeHttpNewProtocol";

class HttpProtocolEvent : public WEvent {
public:
    HttpProtocolEvent();

    // The request as sent; valid while the listeners run.
    const HttpReq* req = nullptr;
    // The decoded reply, or null on failure; deleted by the worker afterwards.
    Protocol* protocol = nullptr;
};

}  // namespace kzq
