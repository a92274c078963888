// Every network of an ad location failed to load: "kEventTypeAdLocationLoadAdFailed"
// on kzq::AdMan::_ed. The location stays idle until its next load.
#pragma once

#include "kzq/core/WEvent.h"

namespace kzq {

constexpr const char* kEventTypeAdLocationLoadAdFailed = "kEventTypeAdLocationLoadAdFailed";

class AdLocationLoadAdFailedEvent : public WEvent {
public:
    explicit AdLocationLoadAdFailedEvent(int location) : WEvent(kEventTypeAdLocationLoadAdFailed), location(location) {}

    int location;
};

}  // namespace kzq
