/*
 * Builds the per-file success event with its own path copy.
 */
#include "kzq/net/ResUpdateFileCompleteEvent.h"

namespace kzq {

ResUpdateFileCompleteEvent::ResUpdateFileCompleteEvent(const std::string& file)
    : WEvent(kEventTypeResUpdateFileComplete), file(file) {}

}  // namespace kzq
