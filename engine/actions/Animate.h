// Plays a FrameSequence on a node that is a FrameTarget: one frame after the other
// over the sequence's length, looped as it says, and optionally restoring the
// frame shown before when it ends or is stopped. On a node that cannot show frames
// it logs and only takes its time.
#pragma once

#include <vector>

#include "engine/actions/ActionInterval.h"

namespace engine {

class FrameSequence;
class FrameTarget;
class Ref;

class Animate : public ActionInterval {
public:
    // Autoreleased, or null (logged) for a null sequence. The length is taken from
    // the sequence now: set its delay before creating the action.
    static Animate* create(FrameSequence* frames);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(double progress) override;
    FrameSequence* getFrameSequence() const { return frames_; }

private:
    Animate(FrameSequence* frames, double duration);
    ~Animate() override;

    FrameSequence* frames_;
    std::vector<double> starts_;  // start of each frame as a share of one loop
    unsigned int loops_;
    FrameTarget* frameTarget_ = nullptr;
    Ref* originalFrame_ = nullptr;  // held while running
    long shownIndex_ = -1;
    unsigned int shownLoop_ = 0;
};

}  // namespace engine
