// "kEventTypeHttpProtocolError": a protocol request that failed, whose reply was
// invalid, or whose reply has no processor; posted on the game thread.
#pragma once

#include <string>

#include "kzq/core/WEvent.h"

namespace kzq {

inline constexpr const char* kEventTypeHttpProtocolError = "kEventTypeHttpProtocolError";

class HttpProtocolErrorEvent : public WEvent {
public:
    // Copies the request's URL and its body as sent (compressed and enciphered).
    HttpProtocolErrorEvent(const std::string& type, const std::string& url, const std::string& body);

    std::string url;
    std::string body;
};

}  // namespace kzq
