// "kEventTypeResUpdateFileFailed", posted on the resource update manager: one file could not be fetched; the update
// ends.
#pragma once

#include <string>

#include "kzq/core/WEvent.h"

namespace kzq {

inline constexpr const char* kEventTypeResUpdateFileFailed = "kEventTypeResUpdateFileFailed";

class ResUpdateFileFailedEvent : public WEvent {
public:
    explicit ResUpdateFileFailedEvent(const std::string& file);

    // The file's logical path.
    std::string file;
};

}  // namespace kzq
