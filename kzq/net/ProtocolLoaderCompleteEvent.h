// "kEventTypeProtocolLoaderComplete": a protocol loader's one reply or failure.
#pragma once

#include "kzq/core/WEvent.h"

namespace kzq {

class Protocol;

inline constexpr const char* kEventTypeProtocolLoaderComplete = "kEventTypeProtocolLoaderComplete";

class ProtocolLoaderCompleteEvent : public WEvent {
public:
    explicit ProtocolLoaderCompleteEvent(Protocol* protocol);

    // The decoded reply, or null on failure; deleted by the loader after the
    // listeners have run.
    Protocol* protocol;
};

}  // namespace kzq
