/*
 * Stores a frame's geometry in texture pixels only and works out points on request from the
 * texture's current scale. The create functions feed one another down to
 * createWithTextureInPixels, which alone constructs. A frame holds its texture from constructor to
 * destructor, so the conversions use it without a null check.
 */
#include "engine/textures/SpriteFrame.h"

#include "engine/Log.h"
#include "engine/textures/Texture2D.h"
#include "engine/textures/TextureCache.h"

namespace engine {
namespace {

Rect scaled(const Rect& r, float s) { return Rect(r.origin * s, r.size * s); }

}  // namespace

SpriteFrame* SpriteFrame::create(const std::string& filename, const Rect& rect) {
    // A null texture is passed on, logged and returned as null there.
    return createWithTexture(TextureCache::getInstance()->addImage(filename), rect);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect) {
    if (!texture) {
        log("error:SpriteFrame::createWithTexture, null texture");
        return nullptr;
    }
    // At 2 pixels per point, a 20 x 30 region becomes 40 x 60 pixels, also kept as the original
    // size.
    const Rect pixels = scaled(rect, texture->getPixelsPerPoint());
    return createWithTextureInPixels(texture, pixels, false, Vec2::ZERO, pixels.size);
}

SpriteFrame* SpriteFrame::createWithTextureInPixels(Texture2D* texture, const Rect& rectInPixels, bool rotated,
                                                    const Vec2& offsetInPixels, const Size& originalSizeInPixels) {
    if (!texture) {
        log("error:SpriteFrame::createWithTextureInPixels, null texture");
        return nullptr;
    }
    auto* frame = new SpriteFrame(texture, rectInPixels, rotated, offsetInPixels, originalSizeInPixels);
    frame->autorelease();
    return frame;
}

SpriteFrame::SpriteFrame(Texture2D* texture, const Rect& rectInPixels, bool rotated, const Vec2& offsetInPixels,
                         const Size& originalSizeInPixels)
    : texture_(texture),
      rectInPixels_(rectInPixels),
      rotated_(rotated),
      offsetInPixels_(offsetInPixels),
      originalSizeInPixels_(originalSizeInPixels) {
    // Needs a non-null texture, which the factory has checked.
    texture_->retain();
}

SpriteFrame::~SpriteFrame() { texture_->release(); }

void SpriteFrame::setTexture(Texture2D* texture) {
    // Ignoring null keeps texture_ valid. The pixel values stay as they are, so a texture of
    // another scale changes the sizes in points: 40 pixels read as 20 points at scale 2, but 40 at
    // scale 1.
    if (!texture || texture == texture_) return;
    texture->retain();
    texture_->release();
    texture_ = texture;
}

float SpriteFrame::pixelsPerPoint() const { return texture_->getPixelsPerPoint(); }

Rect SpriteFrame::getRect() const { return scaled(rectInPixels_, 1.0f / pixelsPerPoint()); }

// Only the region changes; the offset and original size keep their values.
void SpriteFrame::setRect(const Rect& rect) { rectInPixels_ = scaled(rect, pixelsPerPoint()); }

void SpriteFrame::setRectInPixels(const Rect& rectInPixels) { rectInPixels_ = rectInPixels; }

Vec2 SpriteFrame::getOffset() const { return offsetInPixels_ / pixelsPerPoint(); }

Size SpriteFrame::getOriginalSize() const { return originalSizeInPixels_ / pixelsPerPoint(); }

}  // namespace engine
