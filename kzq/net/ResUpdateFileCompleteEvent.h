// "kEventTypeResUpdateFileComplete", posted on the resource update manager: one file has been downloaded and checked.
#pragma once

#include <string>

#include "kzq/core/WEvent.h"

namespace kzq {

inline constexpr const char* kEventTypeResUpdateFileComplete = "kEventTypeResUpdateFileComplete";

class ResUpdateFileCompleteEvent : public WEvent {
public:
    explicit ResUpdateFileCompleteEvent(const std::string& file);

    // The file's logical path.
    std::string file;
};

}  // namespace kzq
