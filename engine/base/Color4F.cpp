/*
 * Converts byte colours to float ones by dividing by 255, so 51 becomes 0.2; an alpha passed
 * separately is taken unscaled.
 */
#include "engine/base/Color4F.h"

namespace engine {
namespace {

constexpr float kByteMax = 255.0f;

}  // namespace

const Color4F Color4F::WHITE(1.0f, 1.0f, 1.0f, 1.0f);
const Color4F Color4F::BLACK(0.0f, 0.0f, 0.0f, 1.0f);

Color4F::Color4F(const Color4B& c) : r(c.r / kByteMax), g(c.g / kByteMax), b(c.b / kByteMax), a(c.a / kByteMax) {}

Color4F::Color4F(const Color3B& c, float alpha) : r(c.r / kByteMax), g(c.g / kByteMax), b(c.b / kByteMax), a(alpha) {}

}  // namespace engine
