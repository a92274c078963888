#include "kzq/platform/AdLogicConfig.h"

#include "kzq/core/JsonStream.h"

namespace kzq {

void AdLogicConfig::encode(JsonStream& stream) const {
    stream.push("scheduleAdLocation", scheduleAdLocation)
        .push("showAdWhenEnterForeground", showAdWhenEnterForeground)
        .push("maxDelayWhenShowAd", maxDelayWhenShowAd)
        .push("scheduleAdIntervals", scheduleAdIntervals);
}

void AdLogicConfig::decode(const JsonStream& stream) {
    stream.pop("scheduleAdLocation", scheduleAdLocation)
        .pop("showAdWhenEnterForeground", showAdWhenEnterForeground)
        .pop("maxDelayWhenShowAd", maxDelayWhenShowAd)
        .pop("scheduleAdIntervals", scheduleAdIntervals);
}

}  // namespace kzq
