// The game server's verdict on a purchase: which provider it concerns and which
// product. Providers derive their own with the order's id.
#pragma once

#include <cstdint>
#include <string>

#include "kzq/core/JsonStreamObj.h"

namespace kzq {

class ShopVerifyPurchaseRes : public JsonStreamObj {
public:
    // The purchase platform id whose manager receives the verdict.
    int32_t purchasePlatform = 0;
    std::string productId;

    // Keys "purchasePlatform", "productId".
    void encode(JsonStream& stream) const override;
    void decode(const JsonStream& stream) override;
};

}  // namespace kzq
