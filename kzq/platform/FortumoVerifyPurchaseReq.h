// A paid Fortumo payment sent to the game server for verification: Fortumo's
// details of it.
#pragma once

#include "kzq/platform/FortumoPayment.h"
#include "kzq/platform/ShopVerifyPurchaseReq.h"

namespace kzq {

class FortumoVerifyPurchaseReq : public ShopVerifyPurchaseReq, public FortumoPayment {
public:
    // The base's keys, then the payment's six.
    void encode(JsonStream& stream) const override;
    void decode(const JsonStream& stream) override;
};

}  // namespace kzq
