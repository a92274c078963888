// Power ease-out: progress t becomes t^(1/rate); rate 1 leaves the timing linear.
#pragma once

#include "engine/actions/ActionEase.h"

namespace engine {

class EaseOut : public ActionEase {
public:
    // Autoreleased, or null (logged) for a null inner action.
    // `rate` above 1 starts fast and slows down.
    static EaseOut* create(ActionInterval* inner, float rate) { return make<EaseOut>("EaseOut", inner, rate); }
    double ease(double t) const override;

private:
    friend class ActionEase;
    EaseOut(ActionInterval* inner, float rate) : ActionEase(inner), rate_(rate > 0.0f ? rate : 1.0f) {}

    double rate_;
};

}  // namespace engine
