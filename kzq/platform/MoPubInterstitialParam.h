// MoPub's parameters for one ad location: the interstitial's ad unit for
// phones and the one for tablets.
#pragma once

#include <string>

#include "kzq/platform/AdParam.h"

namespace kzq {

class MoPubInterstitialParam : public AdParam {
public:
    std::string adUnitIdForPhone;
    std::string adUnitIdForTablet;

    using AdParam::decode;
    using AdParam::encode;
    // Keys "adUnitIdForPhone", "adUnitIdForTablet".
    void encode(JsonStream& stream) const override;
    void decode(const JsonStream& stream) override;
};

}  // namespace kzq
