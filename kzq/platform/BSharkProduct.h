// One coin package of the BShark SMS shop: a product paid by requestTimes SMS
// payments of the price point requestPrice.
#pragma once

#include <cstdint>
#include <string>

#include "kzq/platform/ShopProduct.h"

namespace kzq {

class BSharkProduct : public ShopProduct {
public:
    // The SMS price point sent to each payment.
    std::string requestPrice;
    // Payments the package needs; 0 or 1 both mean one.
    int32_t requestTimes = 0;

    // The product's keys, then "requestPrice", "requestTimes".
    void encode(JsonStream& stream) const override;
    void decode(const JsonStream& stream) override;
};

}  // namespace kzq
