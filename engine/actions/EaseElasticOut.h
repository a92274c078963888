// Elastic ease-out: shoots past the end and swings about it, the swings dying
// away; `period` is the length of one swing as a share of the duration.
#pragma once

#include "engine/actions/ActionEase.h"

namespace engine {

class EaseElasticOut : public ActionEase {
public:
    // Autoreleased, or null (logged) for a null inner action.
    // Period 0.3 when not given.
    static EaseElasticOut* create(ActionInterval* inner, float period = 0.3f) {
        return make<EaseElasticOut>("EaseElasticOut", inner, period);
    }
    double ease(double t) const override;

private:
    friend class ActionEase;
    EaseElasticOut(ActionInterval* inner, float period) : ActionEase(inner), period_(period > 0.0f ? period : 0.3f) {}

    static constexpr double kTwoPi = 6.283185307179586;
    double period_;
};

}  // namespace engine
