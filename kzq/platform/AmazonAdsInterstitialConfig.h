// The Amazon Ads network's account values: its application key.
#pragma once

#include <string>

#include "kzq/platform/AdPlatformConfig.h"

namespace kzq {

class AmazonAdsInterstitialConfig : public AdPlatformConfig {
public:
    std::string appKey;

    // "adPlatform", then "appKey".
    void encode(JsonStream& stream) const override;
    void decode(const JsonStream& stream) override;
};

}  // namespace kzq
