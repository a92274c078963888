// The game server's verdict on a Fortumo payment: the payment's details as the
// server knows them, its credit amount the coins it is worth.
#pragma once

#include "kzq/platform/FortumoPayment.h"
#include "kzq/platform/ShopVerifyPurchaseRes.h"

namespace kzq {

class FortumoVerifyPurchaseRes : public ShopVerifyPurchaseRes, public FortumoPayment {
public:
    // The base's keys, then the payment's six.
    void encode(JsonStream& stream) const override;
    void decode(const JsonStream& stream) override;
};

}  // namespace kzq
