#include "kzq/net/ProtocolLoaderCompleteEvent.h"

namespace kzq {

ProtocolLoaderCompleteEvent::ProtocolLoaderCompleteEvent(Protocol* protocol)
    : WEvent(kEventTypeProtocolLoaderComplete), protocol(protocol) {}

}  // namespace kzq
