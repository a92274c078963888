// Google Play billing has answered its set-up: "kEventTypeGooglePlayFinishInit"
// on kzq::GooglePlayPurchaseHelper.
#pragma once

#include "kzq/core/WEvent.h"

namespace kzq {

constexpr const char* kEventTypeGooglePlayFinishInit = "kEventTypeGooglePlayFinishInit";

class GooglePlayFinishInitEvent : public WEvent {
public:
    explicit GooglePlayFinishInitEvent(int result) : WEvent(kEventTypeGooglePlayFinishInit), result(result) {}

    // The Java side's result code; 0 means billing is ready.
    int result;
};

}  // namespace kzq
