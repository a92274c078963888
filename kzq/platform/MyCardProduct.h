// One coin package of the MyCard shop: a product with the description shown on
// MyCard's payment screen.
#pragma once

#include <string>

#include "kzq/platform/ShopProduct.h"

namespace kzq {

class MyCardProduct : public ShopProduct {
public:
    std::string productDesc;

    // The product's keys, then "productDesc".
    void encode(JsonStream& stream) const override;
    void decode(const JsonStream& stream) override;
};

}  // namespace kzq
