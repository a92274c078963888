/*
 * Builds the per-file start event with its own path copy.
 */
#include "kzq/net/ResUpdateFileStartEvent.h"

namespace kzq {

ResUpdateFileStartEvent::ResUpdateFileStartEvent(const std::string& file)
    : WEvent(kEventTypeResUpdateFileStart), file(file) {}

}  // namespace kzq
