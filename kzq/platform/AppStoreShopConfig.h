// The App Store shop's configuration: its coin packages, in shop order.
#pragma once

#include <vector>

#include "kzq/platform/AppStoreProduct.h"
#include "kzq/platform/ShopConfig.h"

namespace kzq {

class AppStoreShopConfig : public ShopConfig {
public:
    std::vector<AppStoreProduct> products;

    // Key "products": an array of product objects (decoding appends).
    void encode(JsonStream& stream) const override;
    void decode(const JsonStream& stream) override;
};

}  // namespace kzq
