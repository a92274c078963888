/*
 * Builds frame lists for playback. Every append goes through addSpriteFrame, which grows frames_
 * and units_ together, so one index finds a frame and its length. The list holds one reference per
 * entry, taken on append and given back in the destructor.
 */
#include "engine/textures/Animation.h"

#include "engine/Log.h"
#include "engine/textures/SpriteFrame.h"
#include "engine/textures/Texture2D.h"
#include "engine/textures/TextureCache.h"

namespace engine {

Animation* Animation::create() {
    auto* animation = new Animation();
    animation->autorelease();
    return animation;
}

Animation* Animation::createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                                             unsigned int loops) {
    Animation* animation = create();
    // A null entry leaves no gap, so later frames move up: {a, null, b} puts b at index 1.
    for (SpriteFrame* frame : frames) animation->addSpriteFrame(frame);
    animation->delayPerUnit_ = delayPerUnit;
    animation->loops_ = loops;
    return animation;
}

Animation::~Animation() {
    for (SpriteFrame* frame : frames_) frame->release();
}

void Animation::addSpriteFrame(SpriteFrame* frame, float delayUnits) {
    if (!frame) {
        log("error:Animation::addSpriteFrame, null frame");
        return;
    }
    frame->retain();
    frames_.push_back(frame);
    units_.push_back(delayUnits);
}

void Animation::addSpriteFrameWithFile(const std::string& filename) {
    Texture2D* texture = TextureCache::getInstance()->addImage(filename);
    if (!texture) return;
    // The new frame is autoreleased; the reference addSpriteFrame takes is what keeps it.
    addSpriteFrame(SpriteFrame::createWithTexture(texture, Rect(Vec2::ZERO, texture->getContentSize())));
}

float Animation::getTotalDelayUnits() const {
    // Lengths of 1, 2 and 1 give 4 units, which getDuration turns into 0.4 s at 0.1 s per unit.
    float units = 0.0f;
    for (float u : units_) units += u;
    return units;
}

Ref* Animation::getFrameAt(size_t index) const { return index < frames_.size() ? frames_[index] : nullptr; }

float Animation::getFrameDelayUnits(size_t index) const { return index < units_.size() ? units_[index] : 0.0f; }

}  // namespace engine
