/*
 * Gives the drawing calls empty bodies, so polygons, images, text and stencil steps sent to this
 * implementation are accepted and ignored.
 */
#include "engine/base/Renderer.h"

namespace engine {

void Renderer::fillPolygon(const std::vector<Vec2>&, const Color4B&) {}

void Renderer::drawImage(const ImageQuad&) {}

void Renderer::drawText(const TextLayout&, const AffineTransform&, const Color4B&) {}

void Renderer::drawingNode(const Node*) {}

void Renderer::pushStencil() {}

void Renderer::applyStencil(float, bool) {}

void Renderer::popStencil() {}

}  // namespace engine
