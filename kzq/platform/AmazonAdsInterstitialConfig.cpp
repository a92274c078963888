/*
 * Adds the application key to the base record; without the base calls the network id would be
 * dropped from the JSON.
 */
#include "kzq/platform/AmazonAdsInterstitialConfig.h"

#include "kzq/core/JsonStream.h"

namespace kzq {

void AmazonAdsInterstitialConfig::encode(JsonStream& stream) const {
    AdPlatformConfig::encode(stream);
    stream.push("appKey", appKey);
}

void AmazonAdsInterstitialConfig::decode(const JsonStream& stream) {
    AdPlatformConfig::decode(stream);
    stream.pop("appKey", appKey);
}

}  // namespace kzq
