// The base of the easings: runs an inner action over its own duration but with its
// progress bent by a curve. Every curve gives exactly 0 at 0 and 1 at 1.
#pragma once

#include <utility>

#include "engine/actions/ActionInterval.h"

namespace engine {

class ActionEase : public ActionInterval {
public:
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(double progress) override;
    // The curve: eased progress for linear progress t in [0, 1].
    virtual double ease(double t) const = 0;
    ActionInterval* getInnerAction() const { return inner_; }

protected:
    explicit ActionEase(ActionInterval* inner);
    ~ActionEase() override;

    // The create() of every easing: autoreleased, or null (logged) for a null inner action.
    template <class Ease, class... Args>
    static Ease* make(const char* who, ActionInterval* inner, Args&&... args) {
        if (!inner) {
            logNullInner(who);
            return nullptr;
        }
        auto* ease = new Ease(inner, std::forward<Args>(args)...);
        ease->autorelease();
        return ease;
    }
    static void logNullInner(const char* who);

private:
    ActionInterval* inner_;
};

}  // namespace engine
