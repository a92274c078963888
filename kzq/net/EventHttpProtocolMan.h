// The game's protocol manager: every reply reaches the game thread as
// "kEventTypeHttpNewProtocol" and goes to the Processor registered for its type;
// failures, invalid replies and replies without a processor are posted as
// "kEventTypeHttpProtocolError" on this object (game code listens here).
#pragma once

#include "kzq/core/WEventDispatcher.h"
#include "kzq/net/HttpProtocolMan.h"

namespace kzq {

class EventHttpProtocolMan : public HttpProtocolMan, public WEventDispatcher {
public:
    // The one instance, built on first use (on the game thread) and never
    // destroyed.
    static EventHttpProtocolMan* getInstance();

    // Game thread: runs the reply's processor, or posts the error event.
    void onNewProtocol(WEvent* event);

    using HttpProtocolMan::onResponseSuccess;
    // Worker: hands the reply to the game thread and waits until its processor
    // has returned, then deletes the message.
    void onResponseSuccess(const HttpReq& request, Protocol* message) override;
    // Worker: logs, then hands a reply-less event to the game thread the same way.
    void onResponseFailed(const HttpReq& request) override;

private:
    EventHttpProtocolMan();
    ~EventHttpProtocolMan() override;
};

}  // namespace kzq
