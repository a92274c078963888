// Runs an action a number of times in a row (9999 for "practically for ever");
// each round restarts it from the node's state at that moment.
#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

class Repeat : public ActionInterval {
public:
    // Autoreleased, or null (logged) for a null action.
    static Repeat* create(FiniteTimeAction* action, unsigned int times);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(double progress) override;
    // Rounds finished so far.
    unsigned int getRoundsDone() const { return done_; }

private:
    Repeat(FiniteTimeAction* action, unsigned int times);
    ~Repeat() override;

    FiniteTimeAction* inner_;
    unsigned int times_;
    unsigned int done_ = 0;
};

}  // namespace engine
