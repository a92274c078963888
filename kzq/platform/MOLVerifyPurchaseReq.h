// A finished MOL payment sent to the game server for verification.
#pragma once

#include <cstdint>
#include <string>

#include "kzq/platform/ShopVerifyPurchaseReq.h"

namespace kzq {

class MOLVerifyPurchaseReq : public ShopVerifyPurchaseReq {
public:
    // 3 (wallet) or 4 (card).
    int32_t purchasePlatform = 0;
    std::string paymentId;

    // The base's keys, then "purchasePlatform", "paymentId".
    void encode(JsonStream& stream) const override;
    void decode(const JsonStream& stream) override;
};

}  // namespace kzq
