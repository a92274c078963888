// The game server's account values for one ad network; networks that need
// them derive their own record.
#pragma once

#include "kzq/core/JsonStreamObj.h"

namespace kzq {

class AdPlatformConfig : public JsonStreamObj {
public:
    // The ad platform id this record configures.
    int adPlatform = 0;

    // Key "adPlatform".
    void encode(JsonStream& stream) const override;
    void decode(const JsonStream& stream) override;
};

}  // namespace kzq
