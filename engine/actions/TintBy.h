// Changes each colour channel of a node by an amount (negative darkens). Channels
// stop at 0 and 255 instead of wrapping round.
#pragma once

#include <cstdint>

#include "engine/actions/ActionInterval.h"
#include "engine/base/Color3B.h"

namespace engine {

class TintBy : public ActionInterval {
public:
    // Autoreleased; seconds and the change of each channel.
    static TintBy* create(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue);
    void startWithTarget(Node* target) override;
    void update(double progress) override;

private:
    TintBy(float duration, int16_t dr, int16_t dg, int16_t db) : ActionInterval(duration), dr_(dr), dg_(dg), db_(db) {}

    Color3B start_;
    int16_t dr_, dg_, db_;
};

}  // namespace engine
