/*
 * Builds the per-file failure event with its own path copy.
 */
#include "kzq/net/ResUpdateFileFailedEvent.h"

namespace kzq {

ResUpdateFileFailedEvent::ResUpdateFileFailedEvent(const std::string& file)
    : WEvent(kEventTypeResUpdateFileFailed), file(file) {}

}  // namespace kzq
