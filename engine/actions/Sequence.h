// Runs actions one after the other; each starts (and takes its start values) when
// the one before has ended. Several that end within one frame all end in that
// frame, in order, so their callbacks come in sequence order. When a callback
// removes the node with clean-up, the rest of the sequence does not run.
#pragma once

#include <type_traits>
#include <vector>

#include "engine/actions/ActionInterval.h"

namespace engine {

class Sequence : public ActionInterval {
public:
    // Autoreleased; null entries are skipped.
    template <class... Actions>
    static Sequence* create(Actions*... actions) {
        static_assert((std::is_base_of<FiniteTimeAction, Actions>::value && ...), "a sequence holds finite actions");
        return create(std::vector<FiniteTimeAction*>{actions...});
    }
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(double progress) override;

private:
    Sequence(const std::vector<FiniteTimeAction*>& actions, double duration);
    ~Sequence() override;

    std::vector<FiniteTimeAction*> actions_;
    std::vector<double> starts_;
    size_t current_ = 0;
    bool currentStarted_ = false;
};

}  // namespace engine
