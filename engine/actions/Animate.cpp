/*
 * The constructor turns the frames' delay units into start shares of one loop, and update turns
 * overall progress into a loop number and a share within it to pick the frame. startWithTarget
 * holds the frame to be restored, and stop puts it back and releases it.
 */
#include "engine/actions/Animate.h"

#include <cmath>

#include "engine/Log.h"
#include "engine/actions/FrameSequence.h"
#include "engine/actions/FrameTarget.h"
#include "engine/nodes/Node.h"

namespace engine {
namespace {

double totalUnits(const FrameSequence& frames) {
    double units = 0.0;
    for (size_t i = 0; i < frames.getFrameCount(); ++i) units += frames.getFrameDelayUnits(i);
    return units;
}

// Treating 0 loops as 1 also keeps loops_ - 1 in update from wrapping around.
unsigned int loopsOf(const FrameSequence& frames) { return frames.getLoops() == 0 ? 1 : frames.getLoops(); }

}  // namespace

Animate* Animate::create(FrameSequence* frames) {
    if (!frames) {
        log("error:Animate::create, null frame sequence");
        return nullptr;
    }
    // Three frames of 1 unit at 0.1 seconds per unit, looped twice, last 0.6 seconds.
    const double duration = totalUnits(*frames) * frames->getDelayPerUnit() * loopsOf(*frames);
    auto* action = new Animate(frames, duration);
    action->autorelease();
    return action;
}

Animate::Animate(FrameSequence* frames, double duration)
    : ActionInterval(duration), frames_(frames), loops_(loopsOf(*frames)) {
    frames_->retain();
    const double units = totalUnits(*frames_);
    double start = 0.0;
    for (size_t i = 0; i < frames_->getFrameCount(); ++i) {
        // Delays of 2, 1 and 1 units give starts of 0, 0.5 and 0.75. If the units add up to 0,
        // every start is 0 and update picks the last frame.
        starts_.push_back(units > 0.0 ? start / units : 0.0);
        start += frames_->getFrameDelayUnits(i);
    }
}

Animate::~Animate() {
    if (originalFrame_) originalFrame_->release();
    frames_->release();
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    frameTarget_ = dynamic_cast<FrameTarget*>(target);
    if (!frameTarget_) log("error:Animate::startWithTarget, the node cannot show frames");
    if (originalFrame_) originalFrame_->release();
    originalFrame_ = nullptr;
    if (frameTarget_ && frames_->getRestoreOriginalFrame()) {
        originalFrame_ = frameTarget_->getDisplayedFrame();
        // Held because the node will show other frames meanwhile and may drop its own reference.
        if (originalFrame_) originalFrame_->retain();
    }
    // No frame has index -1, so the first update always sets one.
    shownIndex_ = -1;
    shownLoop_ = 0;
}

void Animate::stop() {
    if (frameTarget_ && target_ && frames_->getRestoreOriginalFrame() && originalFrame_) {
        frameTarget_->setDisplayedFrame(originalFrame_);
    }
    if (originalFrame_) originalFrame_->release();
    originalFrame_ = nullptr;
    frameTarget_ = nullptr;
    ActionInterval::stop();
}

void Animate::update(double progress) {
    if (!target_ || !frameTarget_ || starts_.empty()) return;
    // Progress below 0 counts as 0. With 2 loops, progress 0.75 gives loopsRun 1.5, so loop 1 and
    // within 0.5; for starts 0, 0.5 and 0.75 that is frame 1.
    double loopsRun = std::fmax(0.0, progress) * loops_;
    unsigned int loop = static_cast<unsigned int>(loopsRun);
    double within = loopsRun - loop;
    if (loop >= loops_) {  // the very end shows the last frame
        loop = loops_ - 1;
        within = 1.0;
    }
    long index = 0;
    for (size_t i = 0; i < starts_.size(); ++i) {
        // Starts never decrease, so the last match is the frame due now.
        if (starts_[i] <= within) index = static_cast<long>(i);
    }
    if (index == shownIndex_ && loop == shownLoop_) return;
    shownIndex_ = index;
    shownLoop_ = loop;
    frameTarget_->setDisplayedFrame(frames_->getFrameAt(static_cast<size_t>(index)));
}

}  // namespace engine
