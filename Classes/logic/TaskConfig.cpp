/*
 * Carries one task definition through JSON, nested condition, ranges and rewards included, under
 * the same keys both ways.
 */
#include "logic/TaskConfig.h"

#include "kzq/core/JsonStream.h"

void TaskConfig::encode(kzq::JsonStream& stream) const {
    stream.push("taskId", taskId)
        .push("category", category)
        .push("cond", cond)
        .push("hasDateTimeRange", hasDateTimeRange ? 1 : 0)
        .push("dateTimeRanges", dateTimeRanges)
        .push("rewards", rewards);
}

void TaskConfig::decode(const kzq::JsonStream& stream) {
    int ranged = 0;
    stream.pop("taskId", taskId)
        .pop("category", category)
        .pop("cond", cond)
        .pop("hasDateTimeRange", ranged)
        .pop("dateTimeRanges", dateTimeRanges)
        .pop("rewards", rewards);
    // The flag travels as an int and its low 8 bits decide: 1 gives true, 256 gives false.
    hasDateTimeRange = static_cast<unsigned char>(ranged) != 0;
}
