/*
 * Maps the AppsFlyer settings to and from three JSON strings; a renamed key must be changed in
 * both methods.
 */
#include "kzq/platform/AppsFlyerConfig.h"

#include "kzq/core/JsonStream.h"

namespace kzq {

void AppsFlyerConfig::encode(JsonStream& stream) const {
    stream.push("devKey", devKey).push("marketAppId", marketAppId).push("defaultCurrencyCode", defaultCurrencyCode);
}

void AppsFlyerConfig::decode(const JsonStream& stream) {
    stream.pop("devKey", devKey).pop("marketAppId", marketAppId).pop("defaultCurrencyCode", defaultCurrencyCode);
}

}  // namespace kzq
