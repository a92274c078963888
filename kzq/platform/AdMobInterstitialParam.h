// AdMob's parameters for one ad location: the interstitial's ad unit.
#pragma once

#include <string>

#include "kzq/platform/AdParam.h"

namespace kzq {

class AdMobInterstitialParam : public AdParam {
public:
    std::string adUnitId;

    using AdParam::decode;
    using AdParam::encode;
    // Key "adUnitId".
    void encode(JsonStream& stream) const override;
    void decode(const JsonStream& stream) override;
};

}  // namespace kzq
