/*
 * Builds the failure event, which carries its type and no reason.
 */
#include "kzq/net/ResUpdateFailedEvent.h"

namespace kzq {

ResUpdateFailedEvent::ResUpdateFailedEvent() : WEvent(kEventTypeResUpdateFailed) {}

}  // namespace kzq
