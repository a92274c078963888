/*
 * Finds the progress interface of the node at the start and feeds it blended percentages on
 * updates.
 */
#include "engine/actions/ProgressFromTo.h"

#include "engine/Log.h"
#include "engine/actions/Interpolation.h"
#include "engine/actions/ProgressTarget.h"
#include "engine/nodes/Node.h"

namespace engine {

ProgressFromTo* ProgressFromTo::create(float duration, float fromPercent, float toPercent) {
    auto* action = new ProgressFromTo(duration, fromPercent, toPercent);
    action->autorelease();
    return action;
}

void ProgressFromTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // A cross-cast, as the interface is separate from Node. It is redone at each start, so a
    // pointer from an earlier node is not kept; the pointer owns nothing.
    progressTarget_ = dynamic_cast<ProgressTarget*>(target);
    if (!progressTarget_) log("error:ProgressFromTo::startWithTarget, the node is no progress node");
}

void ProgressFromTo::update(double progress) {
    // target_ is tested too, because progressTarget_ keeps its last value after a stop.
    if (target_ && progressTarget_) progressTarget_->setPercentage(Interpolation::lerp(from_, to_, progress));
}

}  // namespace engine
