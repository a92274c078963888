// A sprite-frame animation: frames with their lengths in delay units, seconds per
// unit, loops and whether the frame shown before comes back at the end. Animate
// plays it on a sprite (Animate::create(animation)).
#pragma once

#include <string>
#include <vector>

#include "engine/actions/FrameSequence.h"

namespace engine {

class SpriteFrame;

class Animation : public FrameSequence {
public:
    // An empty animation: no frames, 0 s per unit, one loop, no restore. Autoreleased.
    static Animation* create();
    // The frames (null entries are logged and skipped), one unit each.
    static Animation* createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit = 0.0f,
                                             unsigned int loops = 1);

    // Appends a frame of `delayUnits` units; null is logged and ignored.
    void addSpriteFrame(SpriteFrame* frame, float delayUnits = 1.0f);
    // Appends the whole image of a file as a frame (a placeholder when missing).
    void addSpriteFrameWithFile(const std::string& filename);
    const std::vector<SpriteFrame*>& getSpriteFrames() const { return frames_; }

    void setDelayPerUnit(float seconds) { delayPerUnit_ = seconds; }
    void setLoops(unsigned int loops) { loops_ = loops; }
    void setRestoreOriginalFrame(bool restore) { restoreOriginalFrame_ = restore; }
    // Delay units of all frames.
    float getTotalDelayUnits() const;
    // Seconds of one loop.
    float getDuration() const { return getTotalDelayUnits() * delayPerUnit_; }

    size_t getFrameCount() const override { return frames_.size(); }
    Ref* getFrameAt(size_t index) const override;
    float getFrameDelayUnits(size_t index) const override;
    float getDelayPerUnit() const override { return delayPerUnit_; }
    unsigned int getLoops() const override { return loops_; }
    bool getRestoreOriginalFrame() const override { return restoreOriginalFrame_; }

private:
    Animation() = default;
    ~Animation() override;

    std::vector<SpriteFrame*> frames_;  // held
    std::vector<float> units_;
    float delayPerUnit_ = 0.0f;
    unsigned int loops_ = 1;
    bool restoreOriginalFrame_ = false;
};

}  // namespace engine
