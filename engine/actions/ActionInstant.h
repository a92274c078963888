// An action of no duration that does its one thing on its first step (or when a
// sequence reaches it): Show, Hide, CallFunc, CallFuncN, RemoveSelf.
#pragma once

#include "engine/actions/FiniteTimeAction.h"

namespace engine {

class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    // Does the action's one thing, once per start.
    void update(double progress) override;
    bool isDone() const override { return done_; }

protected:
    ActionInstant() : FiniteTimeAction(0.0) {}
    // The one thing; target_ is set.
    virtual void execute() = 0;

private:
    bool done_ = false;
};

}  // namespace engine
