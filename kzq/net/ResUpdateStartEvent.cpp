/*
 * Builds the event that onStartUpdate posts once for each update.
 */
#include "kzq/net/ResUpdateStartEvent.h"

namespace kzq {

ResUpdateStartEvent::ResUpdateStartEvent() : WEvent(kEventTypeResUpdateStart) {}

}  // namespace kzq
