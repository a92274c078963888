// Runs a progress node (a ProgressTarget) from one percentage to another. On a
// node that is no progress node it logs and only takes its time.
#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

class ProgressTarget;

class ProgressFromTo : public ActionInterval {
public:
    // Autoreleased; seconds, start and end percent (0 to 100).
    static ProgressFromTo* create(float duration, float fromPercent, float toPercent);
    void startWithTarget(Node* target) override;
    void update(double progress) override;

private:
    ProgressFromTo(float duration, float from, float to) : ActionInterval(duration), from_(from), to_(to) {}

    float from_, to_;
    ProgressTarget* progressTarget_ = nullptr;
};

}  // namespace engine
