// Chartboost's parameters for one ad location (interstitials, rewarded videos
// and more-apps pages alike): the Chartboost location name.
#pragma once

#include <string>

#include "kzq/platform/AdParam.h"

namespace kzq {

class ChartboostParam : public AdParam {
public:
    std::string cbLocation;

    using AdParam::decode;
    using AdParam::encode;
    // Key "cbLocation".
    void encode(JsonStream& stream) const override;
    void decode(const JsonStream& stream) override;
};

}  // namespace kzq
