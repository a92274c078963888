// Exponential ease-in-out: slow start, fast middle, slow arrival.
#pragma once

#include "engine/actions/ActionEase.h"

namespace engine {

class EaseExponentialInOut : public ActionEase {
public:
    // Autoreleased, or null (logged) for a null inner action.
    static EaseExponentialInOut* create(ActionInterval* inner) {
        return make<EaseExponentialInOut>("EaseExponentialInOut", inner);
    }
    double ease(double t) const override;

private:
    friend class ActionEase;
    explicit EaseExponentialInOut(ActionInterval* inner) : ActionEase(inner) {}
};

}  // namespace engine
