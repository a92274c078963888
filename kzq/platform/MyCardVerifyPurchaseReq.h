// A finished MyCard payment screen sent to the game server, which checks the
// transaction with MyCard and gives its verdict.
#pragma once

#include <string>

#include "kzq/platform/ShopVerifyPurchaseReq.h"

namespace kzq {

class MyCardVerifyPurchaseReq : public ShopVerifyPurchaseReq {
public:
    // The transaction id the manager made for the payment.
    std::string cpTxId;

    // The base's keys, then "cpTxId".
    void encode(JsonStream& stream) const override;
    void decode(const JsonStream& stream) override;
};

}  // namespace kzq
