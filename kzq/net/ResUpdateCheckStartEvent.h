// "kEventTypeResUpdateCheckStart", posted on the resource update manager: an update check has begun (the meta file is
// being fetched).
#pragma once

#include "kzq/core/WEvent.h"

namespace kzq {

inline constexpr const char* kEventTypeResUpdateCheckStart = "kEventTypeResUpdateCheckStart";

class ResUpdateCheckStartEvent : public WEvent {
public:
    ResUpdateCheckStartEvent();
};

}  // namespace kzq
