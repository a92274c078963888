// Removes the node from its parent through its overridable removal
// (Node::removeFromParentAndCleanup), with clean-up unless told otherwise.
#pragma once

#include "engine/actions/ActionInstant.h"

namespace engine {

class RemoveSelf : public ActionInstant {
public:
    // Autoreleased; `cleanup` stops the node's actions and timers as it leaves.
    static RemoveSelf* create(bool cleanup = true);

private:
    explicit RemoveSelf(bool cleanup) : cleanup_(cleanup) {}
    void execute() override;

    bool cleanup_;
};

}  // namespace engine
