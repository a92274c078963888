// The game server's answer to a begin-purchase request: which provider it
// concerns. Providers derive their own.
#pragma once

#include <cstdint>

#include "kzq/core/JsonStreamObj.h"

namespace kzq {

class ShopBeginPurchaseRes : public JsonStreamObj {
public:
    int32_t purchasePlatform = 0;

    // Key "purchasePlatform".
    void encode(JsonStream& stream) const override;
    void decode(const JsonStream& stream) override;
};

}  // namespace kzq
