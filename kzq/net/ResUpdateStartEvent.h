// "kEventTypeResUpdateStart", posted on the resource update manager: files are being downloaded.
#pragma once

#include "kzq/core/WEvent.h"

namespace kzq {

inline constexpr const char* kEventTypeResUpdateStart = "kEventTypeResUpdateStart";

class ResUpdateStartEvent : public WEvent {
public:
    ResUpdateStartEvent();
};

}  // namespace kzq
