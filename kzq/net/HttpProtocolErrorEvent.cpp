#include "kzq/net/HttpProtocolErrorEvent.h"

namespace kzq {

HttpProtocolErrorEvent::HttpProtocolErrorEvent(const std::string& type, const std::string& url, const std::string& body)
    : WEvent(type), url(url), body(body) {}

}  // namespace kzq
