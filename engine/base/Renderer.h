// What nodes draw into. The software renderer implements it; nothing draws unless
// a renderer visits the scene (Director::drawScene, RenderTexture, Screenshot).
// All coordinates are world (design) points unless a name says pixels.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Color4B.h"
#include "engine/math/AffineTransform.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"

namespace engine {

class Image;
class Node;
class TextLayout;

// A region of an image stretched over a rectangle of a node's space. Without an
// image it is the placeholder box of art that is not on disk.
struct ImageQuad {
    // The pixels, or null for a placeholder box.
    const Image* image = nullptr;
    // The region in image pixels, origin top left, y down.
    Rect source;
    // The region holds the picture turned a quarter clockwise (packed sheets): its
    // width runs along the picture's height.
    bool sourceRotated = false;
    // Where the region goes, in the node's points (origin bottom left, y up).
    Rect dest;
    AffineTransform nodeToWorld;
    bool flipX = false;
    bool flipY = false;
    // Multiplies the pixels' colour channels; its alpha is the opacity.
    Color4B color = Color4B::WHITE;
    // What a placeholder box stands for (a sprite-frame name, an image path, an atlas
    // character), for pictures that label the boxes (Renderer::wantsArtNames); empty
    // when the quad has an image or the renderer does not want it.
    std::string art;
};

class Renderer {
public:
    virtual ~Renderer() = default;
    // Fills a quad given by its four corners in world (design) points, counter-
    // clockwise from the bottom left, with a colour (alpha 0 transparent).
    virtual void fillQuad(const Vec2 (&corners)[4], const Color4B& color) = 0;
    // Fills a simple polygon (corners in order, either winding). Nothing here.
    virtual void fillPolygon(const std::vector<Vec2>& corners, const Color4B& color);
    // Draws an image region or, without an image, a placeholder box. Nothing here.
    virtual void drawImage(const ImageQuad& quad);
    // Draws laid-out text in the built-in font; the layout's box is the node's
    // content rectangle (origin bottom left). Nothing here.
    virtual void drawText(const TextLayout& layout, const AffineTransform& nodeToWorld, const Color4B& color);
    // Told as a node's visit reaches its own drawing: what is drawn next is that node's,
    // until the next call. Nothing here.
    virtual void drawingNode(const Node* node);
    // Whether placeholder boxes should carry their art's name (ImageQuad::art); only
    // pictures that label them pay for the lookup. False here.
    virtual bool wantsArtNames() const { return false; }

    // Clipping by stencil: what is drawn between pushStencil and applyStencil makes
    // the stencil instead of pixels; after applyStencil only the pixels the stencil
    // covers (where its alpha is above alphaThreshold, or anywhere it drew when the
    // threshold is 1 or more; the other pixels when inverted) take further drawing,
    // within any clip already in force, until the matching popStencil. Nothing here.
    virtual void pushStencil();
    virtual void applyStencil(float alphaThreshold, bool inverted);
    virtual void popStencil();
};

}  // namespace engine
