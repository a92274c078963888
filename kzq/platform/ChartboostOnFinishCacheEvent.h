// The base of Chartboost's three cache results (interstitial, rewarded video,
// more apps), dispatched on kzq::ChartboostHelper, each under its own type.
#pragma once

#include <string>

#include "kzq/core/WEvent.h"

namespace kzq {

class ChartboostOnFinishCacheEvent : public WEvent {
public:
    // 0 means cached.
    int result;
    int location;
    // The network's own words; not read by the library.
    std::string message;

protected:
    ChartboostOnFinishCacheEvent(const char* type, int result, int location, std::string message)
        : WEvent(type), result(result), location(location), message(std::move(message)) {}
};

}  // namespace kzq
