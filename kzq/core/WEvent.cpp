#include "kzq/core/WEvent.h"

namespace kzq {

WEvent::WEvent(const std::string& type) : type(type) {}

WEvent::~WEvent() = default;

}  // namespace kzq
