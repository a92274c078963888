// One choice of wait before the next scheduled interstitial: a range of
// seconds and its weight among the choices of its row.
#pragma once

#include "kzq/core/JsonStreamObj.h"

namespace kzq {

class ScheduleAdInterval : public JsonStreamObj {
public:
    // Shortest and longest wait, seconds; minInterval is not above maxInterval.
    int minInterval = 600;
    int maxInterval = 3600;
    // Relative weight of this choice within its row.
    int prob = 1;

    // Keys "minInterval", "maxInterval", "prob"; decoding replaces all three
    // (a missing key reads 0).
    void encode(JsonStream& stream) const override;
    void decode(const JsonStream& stream) override;
};

}  // namespace kzq
