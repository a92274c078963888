// The China Mobile billing shop's configuration: its coin packages in shop
// order, the lowest player level that may buy and the shop's icon.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "kzq/platform/CMGCProduct.h"
#include "kzq/platform/ShopConfig.h"

namespace kzq {

class CMGCShopConfig : public ShopConfig {
public:
    std::vector<CMGCProduct> products;
    int32_t activeLevel = 0;
    std::string icon;

    // Keys "products" (an array; decoding appends), "activeLevel", "icon".
    void encode(JsonStream& stream) const override;
    void decode(const JsonStream& stream) override;
};

}  // namespace kzq
