// The Chartboost network's account values: its application id and signature.
#pragma once

#include <string>

#include "kzq/platform/AdPlatformConfig.h"

namespace kzq {

class ChartboostConfig : public AdPlatformConfig {
public:
    std::string appId;
    std::string appSignature;

    // "adPlatform", then "appId", "appSignature".
    void encode(JsonStream& stream) const override;
    void decode(const JsonStream& stream) override;
};

}  // namespace kzq
