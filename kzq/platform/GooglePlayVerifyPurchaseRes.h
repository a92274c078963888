// The game server's verdict on a Google Play purchase, naming its order.
#pragma once

#include <string>

#include "kzq/platform/ShopVerifyPurchaseRes.h"

namespace kzq {

class GooglePlayVerifyPurchaseRes : public ShopVerifyPurchaseRes {
public:
    std::string orderId;

    // The base's keys, then "orderId".
    void encode(JsonStream& stream) const override;
    void decode(const JsonStream& stream) override;
};

}  // namespace kzq
