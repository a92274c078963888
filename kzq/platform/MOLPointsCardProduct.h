// One coin package of the MOL Points card shop: a product with its
// description and its price in the currency's smallest unit, the rate at which
// a card's paid amount turns into coins.
#pragma once

#include <cstdint>
#include <string>

#include "kzq/platform/ShopProduct.h"

namespace kzq {

class MOLPointsCardProduct : public ShopProduct {
public:
    std::string description;
    // The price in the currency's smallest unit.
    int64_t priceInFractionUnit = 0;

    // The product's keys, then "description", "priceInFractionUnit".
    void encode(JsonStream& stream) const override;
    void decode(const JsonStream& stream) override;
};

}  // namespace kzq
