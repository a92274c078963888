#include "kzq/core/WEvent.h"

#include <utility>

namespace kzq {

// Takes the name by value and moves it in, so a temporary string is not copied.
WEvent::WEvent(std::string type) : type(std::move(type)) {}

WEvent::~WEvent() = default;

}  // namespace kzq
