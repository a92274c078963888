// The game server's verdict on a MOL payment: its id and the amount paid.
#pragma once

#include <cstdint>
#include <string>

#include "kzq/platform/ShopVerifyPurchaseRes.h"

namespace kzq {

class MOLVerifyPurchaseRes : public ShopVerifyPurchaseRes {
public:
    std::string paymentId;
    // The amount paid, in the unit of the card packages' priceInFractionUnit.
    int64_t amount = 0;

    // The base's keys, then "paymentId", "amount".
    void encode(JsonStream& stream) const override;
    void decode(const JsonStream& stream) override;
};

}  // namespace kzq
