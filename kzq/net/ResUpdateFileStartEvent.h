// "kEventTypeResUpdateFileStart", posted on the resource update manager: one file's download has begun.
#pragma once

#include <string>

#include "kzq/core/WEvent.h"

namespace kzq {

inline constexpr const char* kEventTypeResUpdateFileStart = "kEventTypeResUpdateFileStart";

class ResUpdateFileStartEvent : public WEvent {
public:
    explicit ResUpdateFileStartEvent(const std::string& file);

    // The file's logical path.
    std::string file;
};

}  // namespace kzq
