// A list of frames with their lengths, as Animate plays it: each frame shows for
// its delay units times the delay per unit, the whole list `loops` times. The
// frame objects are opaque here; a FrameTarget knows how to show them.
#pragma once

#include <cstddef>

#include "engine/base/Ref.h"

namespace engine {

class FrameSequence : public Ref {
public:
    virtual size_t getFrameCount() const = 0;
    // Frame i (0-based), or null when out of range; not a new reference.
    virtual Ref* getFrameAt(size_t index) const = 0;
    // Length of frame i in delay units (usually 1).
    virtual float getFrameDelayUnits(size_t index) const = 0;
    // Seconds per delay unit.
    virtual float getDelayPerUnit() const = 0;
    // Times the list is played; 0 counts as 1.
    virtual unsigned int getLoops() const = 0;
    // Whether the frame shown before the animation comes back when it ends.
    virtual bool getRestoreOriginalFrame() const = 0;

protected:
    FrameSequence() = default;
};

}  // namespace engine
