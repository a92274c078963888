/*
 * Takes the node out of its parent as a one-off step.
 */
#include "engine/actions/RemoveSelf.h"

#include "engine/nodes/Node.h"

namespace engine {

RemoveSelf* RemoveSelf::create(bool cleanup) {
    auto* action = new RemoveSelf(cleanup);
    action->autorelease();
    return action;
}

// With clean-up the node's actions stop here, so actions placed after this one in a Sequence do
// not run.
void RemoveSelf::execute() { target_->removeFromParentAndCleanup(cleanup_); }

}  // namespace engine
