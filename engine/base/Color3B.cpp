/*
 * Defines the constant colours and the conversion that needs Color4B's full definition.
 */
#include "engine/base/Color3B.h"

#include "engine/base/Color4B.h"

namespace engine {

const Color3B Color3B::WHITE(255, 255, 255);
const Color3B Color3B::BLACK(0, 0, 0);

Color3B::Color3B(const Color4B& c) : r(c.r), g(c.g), b(c.b) {}

}  // namespace engine
