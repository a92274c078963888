// Runs actions together, all starting at once; it lasts as long as the longest,
// and each one ends (exactly) when its own time is up.
#pragma once

#include <type_traits>
#include <vector>

#include "engine/actions/ActionInterval.h"

namespace engine {

class Spawn : public ActionInterval {
public:
    // Autoreleased; null entries are skipped.
    template <class... Actions>
    static Spawn* create(Actions*... actions) {
        static_assert((std::is_base_of<FiniteTimeAction, Actions>::value && ...), "a spawn holds finite actions");
        return create(std::vector<FiniteTimeAction*>{actions...});
    }
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(double progress) override;

private:
    Spawn(const std::vector<FiniteTimeAction*>& actions, double duration);
    ~Spawn() override;

    std::vector<FiniteTimeAction*> actions_;
    std::vector<bool> finished_;
};

}  // namespace engine
