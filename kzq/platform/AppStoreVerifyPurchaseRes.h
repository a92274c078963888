// The game server's verdict on an App Store purchase, naming its transaction.
#pragma once

#include <string>

#include "kzq/platform/ShopVerifyPurchaseRes.h"

namespace kzq {

class AppStoreVerifyPurchaseRes : public ShopVerifyPurchaseRes {
public:
    std::string transactionId;

    // The base's keys, then "transactionId".
    void encode(JsonStream& stream) const override;
    void decode(const JsonStream& stream) override;
};

}  // namespace kzq
