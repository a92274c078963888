// The game server's answer to a MOL begin request: the payment page to open,
// the page MOL returns to, and the payment's id.
#pragma once

#include <string>

#include "kzq/platform/ShopBeginPurchaseRes.h"

namespace kzq {

class MOLBeginPurchaseRes : public ShopBeginPurchaseRes {
public:
    std::string returnUrl;
    std::string paymentUrl;
    std::string paymentId;

    // The base's keys, then "returnUrl", "paymentUrl", "paymentId".
    void encode(JsonStream& stream) const override;
    void decode(const JsonStream& stream) override;
};

}  // namespace kzq
