/*
 * Draws a sprite frame as up to nine patches, so that it can be resized without distorting its
 * corners. The creators end in initWithFrame(), which takes the frame first and then the cap
 * insets, since these are measured against the frame's size. The insets are stored as four
 * distances from the picture's edges, whichever setter was used. draw() cuts the picture and the
 * node's content size along those distances and sends one quad for each patch that has an area.
 * Without an image, or with a rotated frame, it sends a single quad instead.
 */
#include "engine/nodes/Scale9Sprite.h"

#include <cstdio>

#include "engine/Log.h"
#include "engine/base/Renderer.h"
#include "engine/textures/SpriteFrame.h"
#include "engine/textures/SpriteFrameCache.h"
#include "engine/textures/Texture2D.h"
#include "engine/textures/TextureCache.h"

namespace engine {
namespace {

// The three spans of one axis: the two caps keep their size while there is room,
// otherwise they share the room in proportion.
void spans(float total, float capLow, float capHigh, float out[4]) {
    // With total 100 and caps 20 and 30 the cuts are 0, 20, 70, 100. With total 40 and caps 30 and
    // 50, k is 0.5 and the cuts are 0, 15, 15, 40, which leaves the middle empty. The second test
    // keeps the division away from a zero sum when total is negative.
    float low = capLow;
    float high = capHigh;
    if (low + high > total && low + high > 0.0f) {
        const float k = total / (low + high);
        low *= k;
        high *= k;
    }
    out[0] = 0.0f;
    out[1] = low;
    out[2] = total - high;
    out[3] = total;
}

// Settles ownership for the creators: a failed sprite gives up the reference it got from new and
// becomes null, a good one is handed to the autorelease pool.
Scale9Sprite* finished(Scale9Sprite* sprite, bool ok) {
    if (!ok) {
        sprite->release();
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
}

}  // namespace

Scale9Sprite* Scale9Sprite::create() {
    auto* sprite = new Scale9Sprite();
    sprite->init();
    sprite->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    sprite->autorelease();
    return sprite;
}

Scale9Sprite* Scale9Sprite::create(const std::string& filename, const Rect& capInsets) {
    if (filename.empty()) {
        log("error:Scale9Sprite::create, empty file name");
        return nullptr;
    }
    // Loaded here just to learn the size of the whole picture; the overload called below builds
    // the frame from the file name.
    Texture2D* texture = TextureCache::getInstance()->addImage(filename);
    if (!texture) return nullptr;
    return create(filename, Rect(Vec2::ZERO, texture->getContentSize()), capInsets);
}

Scale9Sprite* Scale9Sprite::create(const std::string& filename, const Rect& rect, const Rect& capInsets) {
    if (filename.empty()) {
        log("error:Scale9Sprite::create, empty file name");
        return nullptr;
    }
    auto* sprite = new Scale9Sprite();
    // A null frame from SpriteFrame::create needs no check here: initWithFrame() refuses it and
    // finished() then releases the sprite.
    return finished(sprite, sprite->initWithFrame(SpriteFrame::create(filename, rect), capInsets));
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    if (!frame) {
        log("error:Scale9Sprite::createWithSpriteFrame, null frame");
        return nullptr;
    }
    auto* sprite = new Scale9Sprite();
    return finished(sprite, sprite->initWithFrame(frame, capInsets));
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string& name, const Rect& capInsets) {
    if (SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name)) {
        return createWithSpriteFrame(frame, capInsets);
    }
    log("error:Scale9Sprite::createWithSpriteFrameName, no such frame, using a placeholder, name=%s", name.c_str());
    // An empty name is swapped for a fixed one because create() returns null for an empty file
    // name.
    return create(name.empty() ? std::string("missing-frame") : name, capInsets);
}

Scale9Sprite::~Scale9Sprite() {
    if (frame_) frame_->release();
}

bool Scale9Sprite::initWithFrame(SpriteFrame* frame, const Rect& capInsets) {
    if (!frame || !init()) return false;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    // The frame has to come before the insets: setCapInsets() reads getOriginalSize(), which is
    // zero while frame_ is null.
    setSpriteFrame(frame);
    setCapInsets(capInsets);
    return true;
}

void Scale9Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) return;
    // Retained before the old frame is released, so that setting the frame already held cannot
    // destroy it in between.
    frame->retain();
    if (frame_) frame_->release();
    frame_ = frame;
    // Calls the base version on purpose: the override would set sizeSet_, and later frames would
    // no longer bring their own size. The insets are not recomputed here; they keep their
    // distances from the edges.
    if (!sizeSet_) Node::setContentSize(frame_->getOriginalSize());
}

Size Scale9Sprite::getOriginalSize() const { return frame_ ? frame_->getOriginalSize() : Size::ZERO; }

void Scale9Sprite::defaultInsets() {
    const Size original = getOriginalSize();
    insetLeft_ = insetRight_ = original.width / 3.0f;
    insetTop_ = insetBottom_ = original.height / 3.0f;
}

void Scale9Sprite::setCapInsets(const Rect& capInsets) {
    // An all-zero rectangle, the default argument of the creators, stands for thirds: a 90 x 60
    // picture gets side insets of 30 and top and bottom insets of 20.
    if (capInsets == Rect::ZERO) {
        defaultInsets();
        return;
    }
    const Size original = getOriginalSize();
    insetLeft_ = capInsets.getMinX();
    insetTop_ = capInsets.getMinY();
    // The far insets are what remains beyond the centre: for a 60 x 40 picture and a centre at
    // (10, 5) of size 30 x 20, right is 60 - 40 = 20 and bottom is 40 - 25 = 15.
    insetRight_ = original.width - capInsets.getMaxX();
    insetBottom_ = original.height - capInsets.getMaxY();
}

Rect Scale9Sprite::getCapInsets() const {
    const Size original = getOriginalSize();
    return Rect(insetLeft_, insetTop_, original.width - insetLeft_ - insetRight_,
                original.height - insetTop_ - insetBottom_);
}

void Scale9Sprite::setInsetLeft(float inset) { insetLeft_ = inset; }
void Scale9Sprite::setInsetTop(float inset) { insetTop_ = inset; }
void Scale9Sprite::setInsetRight(float inset) { insetRight_ = inset; }
void Scale9Sprite::setInsetBottom(float inset) { insetBottom_ = inset; }

void Scale9Sprite::setContentSize(const Size& size) {
    // From now on setSpriteFrame() leaves the content size alone.
    sizeSet_ = true;
    Node::setContentSize(size);
}

void Scale9Sprite::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (!frame_) return;
    const Size& size = getContentSize();
    if (size.width <= 0.0f || size.height <= 0.0f) return;
    Texture2D* texture = frame_->getTexture();
    ImageQuad quad;
    quad.image = texture->getImage();
    quad.nodeToWorld = nodeToWorld;
    quad.color = Color4B(getDisplayedColor(), getDisplayedOpacity());
    if (!quad.image || frame_->isRotated()) {  // a box, or a turned sheet region drawn whole
        // The name lookup is made just for a renderer that asks for it; a frame without a name
        // falls back to the texture's path.
        if (!quad.image && renderer.wantsArtNames()) {
            quad.art = SpriteFrameCache::getInstance()->getNameOfSpriteFrame(frame_);
            if (quad.art.empty()) quad.art = texture->getPath();
        }
        quad.source = frame_->getRectInPixels();
        quad.sourceRotated = frame_->isRotated();
        quad.dest = Rect(Vec2::ZERO, size);
        renderer.drawImage(quad);
        return;
    }
    const float ppp = texture->getPixelsPerPoint();
    const Rect region = frame_->getRect();
    const Size original = region.size;
    // Source cuts from the picture's left and top edges; destination cuts from the
    // node's left and bottom edges.
    const float sx[4] = {0.0f, insetLeft_, original.width - insetRight_, original.width};
    // These cuts use the full insets even when spans() shrinks the destination caps, so in a small
    // node the corners are scaled down, not cropped.
    const float sy[4] = {0.0f, insetTop_, original.height - insetBottom_, original.height};
    float dx[4], dy[4];
    spans(size.width, insetLeft_, insetRight_, dx);
    // The bottom inset goes first because destination y runs upwards, while sy starts at the top.
    spans(size.height, insetBottom_, insetTop_, dy);
    for (int row = 0; row < 3; ++row) {      // 0 top
        for (int col = 0; col < 3; ++col) {  // 0 left
            const float w = dx[col + 1] - dx[col];
            // Rows count from the top but dy from the bottom, hence the reversed index: with
            // height 100, top 20 and bottom 30, dy is 0, 30, 80, 100 and row 0 covers 80 to 100.
            const float h = dy[3 - row] - dy[2 - row];
            const float sw = sx[col + 1] - sx[col];
            const float sh = sy[row + 1] - sy[row];
            // Drops patches with nothing to show, such as those of a zero inset, a middle squeezed
            // out by the caps, or a source span turned negative by overlapping insets.
            if (w <= 0.0f || h <= 0.0f || sw <= 0.0f || sh <= 0.0f) continue;
            quad.source =
                Rect((region.getMinX() + sx[col]) * ppp, (region.getMinY() + sy[row]) * ppp, sw * ppp, sh * ppp);
            quad.dest = Rect(dx[col], dy[2 - row], w, h);
            renderer.drawImage(quad);
        }
    }
}

std::string Scale9Sprite::getDescription() const {
    char text[96];
    std::snprintf(text, sizeof(text), "insets=(%g,%g,%g,%g)", insetLeft_, insetTop_, insetRight_, insetBottom_);
    return text;
}

}  // namespace engine
