// The events a URL loader posts on itself: start, completion, failure, and a
// resource loader's failed cache write. Each carries the loader.
#pragma once

#include <string>

#include "kzq/core/WEvent.h"

namespace kzq {

class URLLoader;

inline constexpr const char* kEventTypeLoadStart = "kEventTypeLoadStart";
inline constexpr const char* kEventTypeLoadComplete = "kEventTypeLoadComplete";
inline constexpr const char* kEventTypeLoadFailed = "kEventTypeLoadFailed";
inline constexpr const char* kEventTypeResSaveFailed = "kEventTypeResSaveFailed";

class URLLoadEvent : public WEvent {
public:
    URLLoadEvent(const std::string& type, URLLoader* loader);

    // The loader that posted the event.
    URLLoader* loader;
};

}  // namespace kzq
