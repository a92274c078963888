// One coin package of the MOL Points wallet shop: a product with its
// description and its price in the currency's smallest unit, as text.
#pragma once

#include <string>

#include "kzq/platform/ShopProduct.h"

namespace kzq {

class MOLPointsWalletProduct : public ShopProduct {
public:
    std::string description;
    // Kept as the text the server sent.
    std::string priceInFractionUnit;

    // The product's keys, then "description", "priceInFractionUnit".
    void encode(JsonStream& stream) const override;
    void decode(const JsonStream& stream) override;
};

}  // namespace kzq
