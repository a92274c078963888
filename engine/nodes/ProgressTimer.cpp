/*
 * Draws a sprite's picture cropped to a percentage, as a progress bar does. The sprite is held by
 * reference and not added as a child, so it serves only as the source of texture, region, colour
 * and size. getVisibleRect() turns percentage, midpoint and change rate into a rectangle in this
 * node's space, and draw() maps that rectangle back to the texture.
 */
#include "engine/nodes/ProgressTimer.h"

#include <algorithm>
#include <cstdio>

#include "engine/Log.h"
#include "engine/base/Renderer.h"
#include "engine/nodes/Sprite.h"
#include "engine/textures/Texture2D.h"

namespace engine {
namespace {

float unitClamp(float v) { return std::clamp(v, 0.0f, 1.0f); }

// Multiplies two 0..255 channels, with 255 as one: 128 and 128 give 64, rounded down.
uint8_t product(uint8_t a, uint8_t b) { return static_cast<uint8_t>(a * b / 255); }

}  // namespace

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    if (!sprite) {
        log("error:ProgressTimer::create, null sprite");
        return nullptr;
    }
    auto* timer = new ProgressTimer();
    timer->init();
    timer->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    timer->setSprite(sprite);
    timer->autorelease();
    return timer;
}

ProgressTimer::~ProgressTimer() {
    if (sprite_) sprite_->release();
}

void ProgressTimer::setSprite(Sprite* sprite) {
    if (sprite == sprite_) return;
    // The new sprite is retained before the old one is released, so it survives even if the old
    // one held its last reference.
    if (sprite) sprite->retain();
    if (sprite_) sprite_->release();
    sprite_ = sprite;
    // The size is copied here, and a null sprite leaves the node empty.
    setContentSize(sprite_ ? sprite_->getContentSize() : Size::ZERO);
}

void ProgressTimer::setMidpoint(const Vec2& midpoint) {
    midpoint_ = Vec2(unitClamp(midpoint.x), unitClamp(midpoint.y));
}

void ProgressTimer::setBarChangeRate(const Vec2& rate) { barChangeRate_ = Vec2(unitClamp(rate.x), unitClamp(rate.y)); }

void ProgressTimer::setPercentage(float percent) { percentage_ = std::clamp(percent, 0.0f, 100.0f); }

Rect ProgressTimer::getVisibleRect() const {
    const Size& size = getContentSize();
    const float share = percentage_ / 100.0f;
    float low[2], high[2];
    const float mid[2] = {midpoint_.x, midpoint_.y};
    const float rate[2] = {barChangeRate_.x, barChangeRate_.y};
    for (int axis = 0; axis < 2; ++axis) {
        // A rate of 0 always shows the whole axis, a rate of 1 follows the percentage. At 25
        // percent with rate 1 and midpoint 0.5, shown is 0.25 and the span runs from 0.375 to
        // 0.625; with midpoint 0 it runs from 0 to 0.25.
        const float shown = (1.0f - rate[axis]) + rate[axis] * share;
        // The shown span grows out of the midpoint, taking from each side its share.
        low[axis] = mid[axis] - shown * mid[axis];
        high[axis] = mid[axis] + shown * (1.0f - mid[axis]);
    }
    return Rect(low[0] * size.width, low[1] * size.height, (high[0] - low[0]) * size.width,
                (high[1] - low[1]) * size.height);
}

void ProgressTimer::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (!sprite_ || !sprite_->getTexture()) return;
    const Rect shown = getVisibleRect();
    // This also keeps a zero content size out of the divisions below.
    if (shown.size.width <= 0.0f || shown.size.height <= 0.0f) return;
    Texture2D* texture = sprite_->getTexture();
    const float ppp = texture->getPixelsPerPoint();
    const Rect& region = sprite_->getTextureRect();
    const Size& size = getContentSize();
    ImageQuad quad;
    quad.image = texture->getImage();
    // The shown part of the picture (image rows run top down, the bar's y up).
    quad.source = Rect((region.origin.x + shown.origin.x / size.width * region.size.width) * ppp,
                       (region.origin.y + (1.0f - shown.getMaxY() / size.height) * region.size.height) * ppp,
                       shown.size.width / size.width * region.size.width * ppp,
                       shown.size.height / size.height * region.size.height * ppp);
    quad.dest = shown;
    quad.nodeToWorld = nodeToWorld;
    const Color3B& own = getDisplayedColor();
    const Color3B& tint = sprite_->getColor();
    // The sprite is outside the node tree, so its own colour and opacity are multiplied in here.
    quad.color = Color4B(product(own.r, tint.r), product(own.g, tint.g), product(own.b, tint.b),
                         product(getDisplayedOpacity(), sprite_->getOpacity()));
    if (!quad.image && renderer.wantsArtNames()) quad.art = sprite_->getArtName();
    renderer.drawImage(quad);
}

std::string ProgressTimer::getDescription() const {
    char text[48];
    std::snprintf(text, sizeof(text), "percent=%g", percentage_);
    return text;
}

}  // namespace engine
