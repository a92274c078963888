#include "kzq/net/HttpProtocolEvent.h"

namespace kzq {

HttpProtocolEvent::HttpProtocolEvent() : WEvent(kEventTypeHttpNewProtocol) {}

}  // namespace kzq
