// A paid Google Play purchase sent to the game server for verification: the
// store's signed purchase data exactly as the store returned it.
#pragma once

#include <string>

#include "kzq/platform/ShopVerifyPurchaseReq.h"

namespace kzq {

class GooglePlayVerifyPurchaseReq : public ShopVerifyPurchaseReq {
public:
    std::string packageName;
    // The purchase's JSON text as signed by the store.
    std::string purchaseData;
    // The store's signature of purchaseData.
    std::string signature;
    std::string orderId;

    // The base's keys, then "packageName", "purchaseData", "signature", "orderId".
    void encode(JsonStream& stream) const override;
    void decode(const JsonStream& stream) override;
};

}  // namespace kzq
