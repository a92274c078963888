/*
 * Renders nodes off screen into an in-memory image and shows that image through a texture. A
 * drawing pass runs from begin() to end(): begin() sets a SoftwareRenderer over pixels_, clear()
 * and drawNode() go through it, and end() drops it and hands the pixels to texture_. Whether
 * renderer_ is set doubles as the flag for being inside a pass.
 */
#include "engine/nodes/RenderTexture.h"

#include <cmath>
#include <cstdio>

#include "engine/Log.h"
#include "engine/base/Director.h"
#include "engine/base/Renderer.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/textures/Texture2D.h"

namespace engine {
namespace {

// Clamps before scaling, so the cast to a byte cannot wrap; 0.5 gives 127.5, which lround takes to
// 128, and a NaN becomes 0 because fmax returns the other operand.
uint8_t channel(float v) { return static_cast<uint8_t>(std::lround(std::fmin(std::fmax(v, 0.0f), 1.0f) * 255.0f)); }

}  // namespace

RenderTexture* RenderTexture::create(int width, int height) {
    if (width < 1 || height < 1) {
        log("error:RenderTexture::create, side below 1, width=%d, height=%d", width, height);
        return nullptr;
    }
    const float scale = Director::getInstance()->getContentScaleFactor();
    // Rounded up so that a fractional scale never cuts off the last part of a point: 101 points at
    // scale 1.5 are 151.5, hence 152 pixels.
    const int pixelsWide = static_cast<int>(std::ceil(static_cast<float>(width) * scale));
    const int pixelsHigh = static_cast<int>(std::ceil(static_cast<float>(height) * scale));
    auto* texture = new RenderTexture();
    if (!texture->pixels_.initWithColor(pixelsWide, pixelsHigh, 0, 0, 0, 0)) {
        log("error:RenderTexture::create, picture too large, width=%d, height=%d", width, height);
        texture->release();
        return nullptr;
    }
    texture->init();
    texture->texture_ = Texture2D::createWithImage(texture->pixels_);
    texture->texture_->retain();
    texture->setContentSize(Size(static_cast<float>(width), static_cast<float>(height)));
    texture->autorelease();
    return texture;
}

RenderTexture::~RenderTexture() {
    renderer_.reset();
    if (texture_) texture_->release();
}

bool RenderTexture::begin() {
    if (renderer_) {
        log("error:RenderTexture::begin, already drawing");
        return false;
    }
    renderer_ = std::make_unique<SoftwareRenderer>(pixels_, texture_->getPixelsPerPoint());
    return true;
}

bool RenderTexture::beginWithClear(float r, float g, float b, float a) {
    if (!begin()) return false;
    clear(r, g, b, a);
    return true;
}

void RenderTexture::clear(float r, float g, float b, float a) {
    if (renderer_) renderer_->clear(Color4B(channel(r), channel(g), channel(b), channel(a)));
}

void RenderTexture::drawNode(Node* node) {
    if (!renderer_ || !node) {
        log("error:RenderTexture::drawNode, not drawing or null node");
        return;
    }
    node->visit(*renderer_, AffineTransform::IDENTITY);
}

Renderer* RenderTexture::getRenderer() const { return renderer_.get(); }

void RenderTexture::end() {
    // Without a matching begin() the texture is left untouched.
    if (!renderer_) return;
    renderer_.reset();
    texture_->updateWithImage(pixels_);
}

bool RenderTexture::newImage(Image& out) const {
    if (pixels_.isEmpty()) return false;
    out = pixels_;
    return true;
}

bool RenderTexture::saveToFile(const std::string& fullPath, int jpegQuality) const {
    return pixels_.saveToFile(fullPath, jpegQuality);
}

void RenderTexture::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    // A tree that contains this node may be drawn into it; its visit then arrives here with the
    // node's own renderer, and drawing would read the pixels being written. Other renderers pass.
    if (renderer_ && &renderer == renderer_.get()) return;  // not into itself
    ImageQuad quad;
    quad.image = texture_->getImage();
    // The source is in pixels and the destination in points, so the whole picture is stretched
    // over the current content size.
    quad.source =
        Rect(0.0f, 0.0f, static_cast<float>(texture_->getPixelsWide()), static_cast<float>(texture_->getPixelsHigh()));
    quad.dest = Rect(Vec2::ZERO, getContentSize());
    quad.nodeToWorld = nodeToWorld;
    quad.color = Color4B(getDisplayedColor(), getDisplayedOpacity());
    renderer.drawImage(quad);
}

std::string RenderTexture::getDescription() const {
    char text[48];
    std::snprintf(text, sizeof(text), "pixels=%dx%d", pixels_.getWidth(), pixels_.getHeight());
    return text;
}

}  // namespace engine
