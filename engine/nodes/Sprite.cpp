/*
 * Shows a region of a texture as one quad, with support for trimmed, rotated and flipped frames.
 * Creation runs through made(), which pairs a new sprite with one of the init functions, and these
 * pass on to the same setters that change the picture later. texture_, rect_, rotated_ and
 * frameOffset_ describe what is drawn, in points. frame_ is the SpriteFrame that matches them, or
 * null until getSpriteFrame() builds one, so a change of region has to drop it through
 * forgetFrame(). draw() turns the region into pixels and places it inside the content size.
 */
#include "engine/nodes/Sprite.h"

#include "engine/Log.h"
#include "engine/base/Renderer.h"
#include "engine/textures/SpriteFrame.h"
#include "engine/textures/SpriteFrameCache.h"
#include "engine/textures/Texture2D.h"
#include "engine/textures/TextureCache.h"

namespace engine {
namespace {

// Runs the given initialiser on a fresh sprite and settles its ownership: on failure the reference
// from new is released and null returned, otherwise the sprite is autoreleased.
template <class Init>
Sprite* made(Sprite* sprite, Init init) {
    if (!init(sprite)) {
        sprite->release();
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
}

}  // namespace

Sprite* Sprite::create() {
    return made(new Sprite(), [](Sprite* s) { return s->init(); });
}

Sprite* Sprite::create(const std::string& filename) {
    return made(new Sprite(), [&](Sprite* s) { return s->initWithFile(filename); });
}

Sprite* Sprite::create(const std::string& filename, const Rect& rect) {
    return made(new Sprite(), [&](Sprite* s) {
        // A null texture from addImage is logged and refused by initWithTexture(), which makes the
        // creator return null.
        return s->initWithTexture(TextureCache::getInstance()->addImage(filename), rect, false);
    });
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    const Rect whole = texture ? Rect(Vec2::ZERO, texture->getContentSize()) : Rect::ZERO;
    return createWithTexture(texture, whole, false);
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    return made(new Sprite(), [&](Sprite* s) { return s->initWithTexture(texture, rect, rotated); });
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    return made(new Sprite(), [&](Sprite* s) { return s->initWithSpriteFrame(frame); });
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    if (frame) return createWithSpriteFrame(frame);
    log("error:Sprite::createWithSpriteFrameName, no such frame, using a placeholder, name=%s", name.c_str());
    // initWithFile() refuses an empty name, so a fixed one takes its place and a placeholder can
    // still be made.
    return create(name.empty() ? std::string("missing-frame") : name);
}

Sprite::~Sprite() {
    forgetFrame();
    if (texture_) texture_->release();
}

bool Sprite::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    return true;
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    if (!texture) {
        log("error:Sprite::initWithTexture, null texture");
        return false;
    }
    if (!init()) return false;
    replaceTexture(texture);
    setTextureRect(rect, rotated, rect.size);
    return true;
}

bool Sprite::initWithFile(const std::string& filename) {
    if (filename.empty()) {
        log("error:Sprite::initWithFile, empty file name");
        return false;
    }
    Texture2D* texture = TextureCache::getInstance()->addImage(filename);
    if (!texture) return false;
    return initWithTexture(texture, Rect(Vec2::ZERO, texture->getContentSize()), false);
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) {
        log("error:Sprite::initWithSpriteFrame, null frame");
        return false;
    }
    if (!init()) return false;
    setSpriteFrame(frame);
    return true;
}

void Sprite::replaceTexture(Texture2D* texture) {
    // An unchanged texture keeps its single reference. Otherwise the new one is retained before
    // the old one is released, and null simply leaves the sprite without a texture.
    if (texture == texture_) return;
    if (texture) texture->retain();
    if (texture_) texture_->release();
    texture_ = texture;
}

void Sprite::forgetFrame() {
    if (frame_) frame_->release();
    // Cleared so that the next getSpriteFrame() builds a frame for the new state and the
    // destructor's release is not repeated.
    frame_ = nullptr;
}

void Sprite::setTexture(const std::string& filename) {
    if (filename.empty()) {
        log("error:Sprite::setTexture, empty file name");
        return;
    }
    setTexture(TextureCache::getInstance()->addImage(filename));
}

void Sprite::setTexture(Texture2D* texture) {
    forgetFrame();
    replaceTexture(texture);
    // The trim offset belonged to the earlier frame; a whole texture is not trimmed, and
    // setTextureRect() does not reset it.
    frameOffset_ = Vec2::ZERO;
    if (!texture) {
        // The content size stays as it was when the texture is taken away; draw() stops at the
        // missing texture.
        rect_ = Rect::ZERO;
        return;
    }
    setTextureRect(Rect(Vec2::ZERO, texture->getContentSize()));
}

void Sprite::setTextureRect(const Rect& rect) { setTextureRect(rect, false, rect.size); }

void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize) {
    forgetFrame();
    rect_ = rect;
    rotated_ = rotated;
    setContentSize(untrimmedSize);
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) return;
    // setTextureRect() below releases the held frame through forgetFrame(), which could destroy
    // this one if it is the same object. This reference is also the one frame_ keeps afterwards.
    frame->retain();  // it may be the frame shown now
    replaceTexture(frame->getTexture());
    setTextureRect(frame->getRect(), frame->isRotated(), frame->getOriginalSize());
    frameOffset_ = frame->getOffset();
    // Set last, because setTextureRect() clears frame_.
    frame_ = frame;
}

void Sprite::setSpriteFrame(const std::string& name) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    if (!frame) {
        log("error:Sprite::setSpriteFrame, no such frame, name=%s", name.c_str());
        return;
    }
    setSpriteFrame(frame);
}

SpriteFrame* Sprite::getSpriteFrame() const {
    if (!frame_ && texture_) {
        const float ppp = texture_->getPixelsPerPoint();
        // Built from the current state and kept until forgetFrame(), so repeated calls return the
        // same object. The stored values are points and the creator takes pixels: at 2 pixels per
        // point a 16 x 16 region is passed as 32 x 32. The content size serves as the untrimmed
        // size.
        frame_ = SpriteFrame::createWithTextureInPixels(texture_, Rect(rect_.origin * ppp, rect_.size * ppp), rotated_,
                                                        frameOffset_ * ppp, getContentSize() * ppp);
        frame_->retain();
    }
    return frame_;
}

bool Sprite::isFrameDisplayed(const SpriteFrame* frame) const {
    if (!frame || !texture_) return false;
    // Separate frame objects count as the same when texture and region match; rotation and trim
    // offset are not compared.
    return frame == frame_ || (frame->getTexture() == texture_ && frame->getRect() == rect_);
}

bool Sprite::isPlaceholder() const { return texture_ && texture_->isPlaceholder(); }

Ref* Sprite::getDisplayedFrame() const { return getSpriteFrame(); }

void Sprite::setDisplayedFrame(Ref* frame) {
    // Null or an object of another type fails the cast and leaves the picture as it is.
    if (auto* spriteFrame = dynamic_cast<SpriteFrame*>(frame)) setSpriteFrame(spriteFrame);
}

void Sprite::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (!texture_ || rect_.size.width <= 0.0f || rect_.size.height <= 0.0f) return;
    const float ppp = texture_->getPixelsPerPoint();
    const Size& size = getContentSize();
    // A flip mirrors the picture within the content rectangle, so the trim offset from its centre
    // changes sign as well.
    const Vec2 offset(flippedX_ ? -frameOffset_.x : frameOffset_.x, flippedY_ ? -frameOffset_.y : frameOffset_.y);
    ImageQuad quad;
    quad.image = texture_->getImage();
    // rect_ holds the upright size, but a rotated region lies on its side in the texture: 30 x 50
    // points at 2 pixels per point are read as 100 x 60 pixels.
    quad.source =
        Rect(rect_.origin * ppp, rotated_ ? Size(rect_.size.height, rect_.size.width) * ppp : rect_.size * ppp);
    quad.sourceRotated = rotated_;
    // Centres the trimmed region in the untrimmed size and then shifts it: content width 100,
    // region width 60 and offset 5 give x = 20 + 5 = 25, or 15 when flipped, which is the exact
    // mirror image.
    quad.dest = Rect(
        Vec2((size.width - rect_.size.width) * 0.5f + offset.x, (size.height - rect_.size.height) * 0.5f + offset.y),
        rect_.size);
    quad.nodeToWorld = nodeToWorld;
    quad.flipX = flippedX_;
    quad.flipY = flippedY_;
    quad.color = Color4B(getDisplayedColor(), getDisplayedOpacity());
    if (!quad.image && renderer.wantsArtNames()) quad.art = getArtName();
    renderer.drawImage(quad);
}

std::string Sprite::getArtName() const {
    if (!texture_) return std::string();
    // Reads frame_ directly, as getSpriteFrame() would build a frame merely to look up its name.
    const std::string frameName = frame_ ? SpriteFrameCache::getInstance()->getNameOfSpriteFrame(frame_) : "";
    return frameName.empty() ? texture_->getPath() : frameName;
}

std::string Sprite::getDescription() const {
    if (!texture_) return "empty";
    std::string text;
    const std::string frameName = frame_ ? SpriteFrameCache::getInstance()->getNameOfSpriteFrame(frame_) : "";
    // A texture with an empty path is shown as (code).
    text = frameName.empty() ? "texture=" + (texture_->getPath().empty() ? "(code)" : texture_->getPath())
                             : "frame=" + frameName;
    if (texture_->isPlaceholder()) text += " placeholder";
    if (flippedX_) text += " flipX";
    if (flippedY_) text += " flipY";
    return text;
}

}  // namespace engine
