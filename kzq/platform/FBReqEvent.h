// The outcome of a Facebook request, dispatched on the request itself just
// before the queue deletes it: listeners copy what they keep.
#pragma once

#include "kzq/core/WEvent.h"
#include "kzq/platform/FBResult.h"

namespace kzq {

constexpr const char* kEventTypeFBReqSuccess = "kEventTypeFBReqSuccess";
constexpr const char* kEventTypeFBReqFailed = "kEventTypeFBReqFailed";

class FBReqEvent : public WEvent {
public:
    FBReqEvent(const char* type, bool cancelled, const FBResult* result)
        : WEvent(type), cancelled(cancelled), result(result) {}

    // A failure because the player or the Java side cancelled (always false on success).
    bool cancelled;
    // The request's result on success (null for a request without one); null on failure.
    const FBResult* result;
};

}  // namespace kzq
