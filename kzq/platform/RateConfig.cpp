/*
 * Writes and reads the six settings through chained calls, one per key. Both chains must name the
 * same keys, or a setting written by encode would come back from decode as 0 or false.
 */
#include "kzq/platform/RateConfig.h"

#include "kzq/core/JsonStream.h"

namespace kzq {

void RateConfig::encode(JsonStream& stream) const {
    stream.push("enableRate", enableRate)
        .push("usesUntilPrompt", usesUntilPrompt)
        .push("eventsUntilPrompt", eventsUntilPrompt)
        .push("daysUntilPrompt", daysUntilPrompt)
        .push("daysUntilRemind", daysUntilRemind)
        .push("promptAtLaunch", promptAtLaunch);
}

void RateConfig::decode(const JsonStream& stream) {
    stream.pop("enableRate", enableRate)
        .pop("usesUntilPrompt", usesUntilPrompt)
        .pop("eventsUntilPrompt", eventsUntilPrompt)
        .pop("daysUntilPrompt", daysUntilPrompt)
        .pop("daysUntilRemind", daysUntilRemind)
        .pop("promptAtLaunch", promptAtLaunch);
}

}  // namespace kzq
