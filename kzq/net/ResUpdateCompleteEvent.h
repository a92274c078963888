// "kEventTypeResUpdateComplete", posted on the resource update manager: the check or update ended well.
#pragma once

#include "kzq/core/WEvent.h"

namespace kzq {

inline constexpr const char* kEventTypeResUpdateComplete = "kEventTypeResUpdateComplete";

class ResUpdateCompleteEvent : public WEvent {
public:
    explicit ResUpdateCompleteEvent(bool updated);

    // Whether new files were installed (the new map is in force).
    bool updated;
};

}  // namespace kzq
