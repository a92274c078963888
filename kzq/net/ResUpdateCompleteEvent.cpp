/*
 * Builds the event that ends a check, carrying the updated flag.
 */
#include "kzq/net/ResUpdateCompleteEvent.h"

namespace kzq {

ResUpdateCompleteEvent::ResUpdateCompleteEvent(bool updated) : WEvent(kEventTypeResUpdateComplete), updated(updated) {}

}  // namespace kzq
