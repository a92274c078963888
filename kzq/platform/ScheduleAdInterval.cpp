/*
 * Maps the three numbers of one wait choice to keys of the same names, so encode and decode must
 * change together.
 */
#include "kzq/platform/ScheduleAdInterval.h"

#include "kzq/core/JsonStream.h"

namespace kzq {

void ScheduleAdInterval::encode(JsonStream& stream) const {
    stream.push("minInterval", minInterval).push("maxInterval", maxInterval).push("prob", prob);
}

void ScheduleAdInterval::decode(const JsonStream& stream) {
    stream.pop("minInterval", minInterval).pop("maxInterval", maxInterval).pop("prob", prob);
}

}  // namespace kzq
