// An ad location has an ad ready to show: "kEventTypeAdLocationLoadAdSuccess"
// on kzq::AdMan::_ed.
#pragma once

#include "kzq/core/WEvent.h"

namespace kzq {

class AdMan;
class AdParam;

constexpr const char* kEventTypeAdLocationLoadAdSuccess = "kEventTypeAdLocationLoadAdSuccess";

class AdLocationLoadAdSuccessEvent : public WEvent {
public:
    AdLocationLoadAdSuccessEvent(int location, AdMan* adMan, const AdParam* adParam)
        : WEvent(kEventTypeAdLocationLoadAdSuccess), location(location), adMan(adMan), adParam(adParam) {}

    int location;
    // The network that loaded it and its parameters for the location; both
    // owned by the registry.
    AdMan* adMan;
    const AdParam* adParam;
};

}  // namespace kzq
