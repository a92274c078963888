#include "kzq/net/ResUpdateCheckStartEvent.h"

namespace kzq {

ResUpdateCheckStartEvent::ResUpdateCheckStartEvent() : WEvent(kEventTypeResUpdateCheckStart) {}

}  // namespace kzq
