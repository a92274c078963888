// "kEventTypeResUpdateFailed", posted on the resource update manager: the check or update failed; progress is kept.
#pragma once

#include "kzq/core/WEvent.h"

namespace kzq {

inline constexpr const char* kEventTypeResUpdateFailed = "kEventTypeResUpdateFailed";

class ResUpdateFailedEvent : public WEvent {
public:
    ResUpdateFailedEvent();
};

}  // namespace kzq
