/*
 * Builds a loader event; the loader pointer is not owned.
 */
#include "kzq/net/URLLoadEvent.h"

namespace kzq {

URLLoadEvent::URLLoadEvent(const std::string& type, URLLoader* loader) : WEvent(type), loader(loader) {}

}  // namespace kzq
