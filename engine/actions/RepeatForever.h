// Runs an action round after round until it is stopped; time left over at the end
// of a round runs on into the next one. A round of no length runs once a frame.
#pragma once

#include "engine/actions/Action.h"

namespace engine {

class FiniteTimeAction;

class RepeatForever : public Action {
public:
    // Autoreleased, or null (logged) for a null action.
    static RepeatForever* create(FiniteTimeAction* action);
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    // Only the round in progress can be set; a RepeatForever has no overall progress.
    void update(double progress) override;
    bool isDone() const override { return false; }

private:
    explicit RepeatForever(FiniteTimeAction* action);
    ~RepeatForever() override;

    FiniteTimeAction* inner_;
    double roundElapsed_ = 0.0;
};

}  // namespace engine
