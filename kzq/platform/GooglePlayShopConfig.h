// The Google Play shop's configuration: its coin packages, in shop order.
#pragma once

#include <vector>

#include "kzq/platform/GooglePlayProduct.h"
#include "kzq/platform/ShopConfig.h"

namespace kzq {

class GooglePlayShopConfig : public ShopConfig {
public:
    std::vector<GooglePlayProduct> products;

    // Key "products": an array of product objects (decoding appends).
    void encode(JsonStream& stream) const override;
    void decode(const JsonStream& stream) override;
};

}  // namespace kzq
