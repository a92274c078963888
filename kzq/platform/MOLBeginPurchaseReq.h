// The request to the game server to begin a MOL payment: the product and
// which of the two MOL shops asks.
#pragma once

#include <cstdint>

#include "kzq/platform/ShopBeginPurchaseReq.h"

namespace kzq {

class MOLBeginPurchaseReq : public ShopBeginPurchaseReq {
public:
    // 3 (wallet) or 4 (card).
    int32_t purchasePlatform = 0;

    // The base's keys, then "purchasePlatform".
    void encode(JsonStream& stream) const override;
    void decode(const JsonStream& stream) override;
};

}  // namespace kzq
