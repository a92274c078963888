/*
 * Carries the Chartboost account values to and from JSON; the base class handles its part first in
 * both directions.
 */
#include "kzq/platform/ChartboostConfig.h"

#include "kzq/core/JsonStream.h"

namespace kzq {

void ChartboostConfig::encode(JsonStream& stream) const {
    AdPlatformConfig::encode(stream);
    stream.push("appId", appId).push("appSignature", appSignature);
}

void ChartboostConfig::decode(const JsonStream& stream) {
    AdPlatformConfig::decode(stream);
    stream.pop("appId", appId).pop("appSignature", appSignature);
}

}  // namespace kzq
