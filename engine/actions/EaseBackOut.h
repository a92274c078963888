// Back-out easing: overshoots the end a little and settles back (overshoot 1.70158).
#pragma once

#include "engine/actions/ActionEase.h"

namespace engine {

class EaseBackOut : public ActionEase {
public:
    // Autoreleased, or null (logged) for a null inner action.
    static EaseBackOut* create(ActionInterval* inner) { return make<EaseBackOut>("EaseBackOut", inner); }
    double ease(double t) const override;

private:
    friend class ActionEase;
    explicit EaseBackOut(ActionInterval* inner) : ActionEase(inner) {}

    static constexpr double kOvershoot = 1.70158;
};

}  // namespace engine
