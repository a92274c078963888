/*
 * Carries HTTP outcomes from the worker to the game thread as events on this object, which listens
 * to itself. A reply with a registered processor goes there; everything else becomes an error
 * event with the request's url and body.
 */
#include "kzq/net/EventHttpProtocolMan.h"

#include "engine/Log.h"
#include "kzq/net/HttpProtocolErrorEvent.h"
#include "kzq/net/HttpProtocolEvent.h"
#include "kzq/net/Processor.h"
#include "kzq/net/Protocol.h"

namespace kzq {

EventHttpProtocolMan* EventHttpProtocolMan::getInstance() {
    static EventHttpProtocolMan* const instance = new EventHttpProtocolMan();
    return instance;
}

EventHttpProtocolMan::EventHttpProtocolMan() {
    addEventListener(kEventTypeHttpNewProtocol, this, &EventHttpProtocolMan::onNewProtocol);
}

EventHttpProtocolMan::~EventHttpProtocolMan() = default;

void EventHttpProtocolMan::onResponseSuccess(const HttpReq& request, Protocol* message) {
    HttpProtocolEvent event;
    event.req = &request;
    event.protocol = message;
    // The event is on this stack and the message is deleted next, so both rely on dispatchEvent
    // returning only after the listeners have finished.
    dispatchEvent(&event);
    delete message;
}

void EventHttpProtocolMan::onResponseFailed(const HttpReq& request) {
    engine::log("error:EventHttpProtocolMan, onResponseFailed");
    HttpProtocolEvent event;
    // protocol stays unset, which onNewProtocol treats as a failure.
    event.req = &request;
    dispatchEvent(&event);
}

void EventHttpProtocolMan::onNewProtocol(WEvent* event) {
    const auto* reply = static_cast<HttpProtocolEvent*>(event);
    if (reply->protocol != nullptr) {
        const Processor* processor = Processor::getProcessor(reply->protocol->type);
        if (processor != nullptr) {
            // The processor only borrows the message; the waiting worker deletes it.
            processor->process(static_cast<const void*>(reply->protocol));
            return;
        }
        engine::log("error:EventHttpProtocolMan fail to find processor for protocol %d", reply->protocol->type);
    }
    HttpProtocolErrorEvent error(kEventTypeHttpProtocolError, reply->req->url, reply->req->body);
    dispatchEvent(&error);
}

}  // namespace kzq
