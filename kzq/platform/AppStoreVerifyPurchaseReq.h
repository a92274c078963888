// An App Store purchase sent to the game server for verification: the store's
// receipt and the transaction it belongs to.
#pragma once

#include <string>

#include "kzq/platform/ShopVerifyPurchaseReq.h"

namespace kzq {

class AppStoreVerifyPurchaseReq : public ShopVerifyPurchaseReq {
public:
    std::string receipt;
    std::string transactionId;

    // The base's keys, then "receipt", "transactionId".
    void encode(JsonStream& stream) const override;
    void decode(const JsonStream& stream) override;
};

}  // namespace kzq
