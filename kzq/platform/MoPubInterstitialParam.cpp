/*
 * Turns the two ad unit ids into JSON and back under key names that must stay the same in both
 * directions.
 */
#include "kzq/platform/MoPubInterstitialParam.h"

#include "kzq/core/JsonStream.h"

namespace kzq {

void MoPubInterstitialParam::encode(JsonStream& stream) const {
    stream.push("adUnitIdForPhone", adUnitIdForPhone).push("adUnitIdForTablet", adUnitIdForTablet);
}

void MoPubInterstitialParam::decode(const JsonStream& stream) {
    stream.pop("adUnitIdForPhone", adUnitIdForPhone).pop("adUnitIdForTablet", adUnitIdForTablet);
}

}  // namespace kzq
