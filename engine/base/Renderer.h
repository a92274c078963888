// What nodes draw into. The software renderer implements it; nothing draws unless
// a renderer visits the scene (Director::drawScene).
#pragma once

#include "engine/base/Color4B.h"
#include "engine/math/Vec2.h"

namespace engine {

class Renderer {
public:
    virtual ~Renderer() = default;
    // Fills a quad given by its four corners in world (design) points, counter-
    // clockwise from the bottom left, with a colour (alpha 0 transparent).
    virtual void fillQuad(const Vec2 (&corners)[4], const Color4B& color) = 0;
};

}  // namespace engine
