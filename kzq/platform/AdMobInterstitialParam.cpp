/*
 * Maps the ad unit to and from JSON; both directions must use the same key text.
 */
#include "kzq/platform/AdMobInterstitialParam.h"

#include "kzq/core/JsonStream.h"

namespace kzq {

void AdMobInterstitialParam::encode(JsonStream& stream) const { stream.push("adUnitId", adUnitId); }

void AdMobInterstitialParam::decode(const JsonStream& stream) { stream.pop("adUnitId", adUnitId); }

}  // namespace kzq
