// An action that runs over its duration: each frame adds dt to its elapsed time
// and sets the node to elapsed / duration. On the frame its time is up it is set
// to progress 1 exactly, so it always ends on its exact end value.
#pragma once

#include "engine/actions/FiniteTimeAction.h"

namespace engine {

class ActionInterval : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    // Seconds run since the start.
    double getElapsed() const { return elapsed_; }

protected:
    explicit ActionInterval(double duration) : FiniteTimeAction(duration) {}

    double elapsed_ = 0.0;
};

}  // namespace engine
