/*
 * Writes and reads the two Facebook settings; a key must be spelled alike in both methods to
 * survive a round trip.
 */
#include "kzq/platform/FacebookConfig.h"

#include "kzq/core/JsonStream.h"

namespace kzq {

void FacebookConfig::encode(JsonStream& stream) const {
    stream.push("facebookAppId", facebookAppId).push("enableAnalytics", enableAnalytics);
}

void FacebookConfig::decode(const JsonStream& stream) {
    stream.pop("facebookAppId", facebookAppId).pop("enableAnalytics", enableAnalytics);
}

}  // namespace kzq
