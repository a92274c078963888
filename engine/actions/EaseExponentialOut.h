// Exponential ease-out: fast start, long gentle arrival.
#pragma once

#include "engine/actions/ActionEase.h"

namespace engine {

class EaseExponentialOut : public ActionEase {
public:
    // Autoreleased, or null (logged) for a null inner action.
    static EaseExponentialOut* create(ActionInterval* inner) {
        return make<EaseExponentialOut>("EaseExponentialOut", inner);
    }
    double ease(double t) const override;

private:
    friend class ActionEase;
    explicit EaseExponentialOut(ActionInterval* inner) : ActionEase(inner) {}
};

}  // namespace engine
