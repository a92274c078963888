// One coin package of the Fortumo shop: a product with the name Fortumo prints
// on the receipt.
#pragma once

#include <string>

#include "kzq/platform/ShopProduct.h"

namespace kzq {

class FortumoProduct : public ShopProduct {
public:
    std::string displayNameOnReceipt;

    // The product's keys, then "displayNameOnReceipt".
    void encode(JsonStream& stream) const override;
    void decode(const JsonStream& stream) override;
};

}  // namespace kzq
