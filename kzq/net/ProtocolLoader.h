// A one-shot protocol request that reports its single reply (or failure) as
// "kEventTypeProtocolLoaderComplete" on itself, on the game thread.
#pragma once

#include "kzq/core/WEventDispatcher.h"
#include "kzq/net/HttpProtocolMan.h"

namespace kzq {

class ProtocolLoader : public HttpProtocolMan, public WEventDispatcher {
public:
    // A new loader on the heap; the caller sets coder, keys, compress and
    // autoDelete, listens on it, then calls post or get once.
    static ProtocolLoader* newInstance();
    ~ProtocolLoader() override;

    using HttpProtocolMan::onResponseSuccess;
    // Worker: posts the event (waiting for the game thread), deletes the
    // message, then the loader when autoDelete was set as the event was posted.
    void onResponseSuccess(const HttpReq& request, Protocol* message) override;
    void onResponseFailed(const HttpReq& request) override;

    // Delete the loader after its event. Read before the event is posted, so a
    // listener may delete a loader that does not delete itself.
    bool autoDelete = false;

private:
    ProtocolLoader();
    void complete(Protocol* message);
};

}  // namespace kzq
