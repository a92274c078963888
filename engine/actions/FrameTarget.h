// What a node offers to show animation frames (sprites implement it): the frame
// shown now and a way to show another. Animate drives any node that has it.
#pragma once

namespace engine {

class Ref;

class FrameTarget {
public:
    virtual ~FrameTarget() = default;
    // The frame shown now, or null; not a new reference.
    virtual Ref* getDisplayedFrame() const = 0;
    // Shows a frame of a FrameSequence (the kind the node knows how to show).
    virtual void setDisplayedFrame(Ref* frame) = 0;
};

}  // namespace engine
