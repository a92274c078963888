// The Fortumo shop's configuration: its coin packages in shop order and the
// merchant's Fortumo credentials, which come only from the game server and are
// never stored by the program nor logged.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "kzq/platform/FortumoProduct.h"
#include "kzq/platform/ShopConfig.h"

namespace kzq {

class FortumoShopConfig : public ShopConfig {
public:
    std::vector<FortumoProduct> products;
    std::string serviceId;
    // A secret: never logged.
    std::string inAppSecret;
    int32_t activeLevel = 0;
    std::string icon;

    // Keys "products" (an array; decoding appends), "serviceId",
    // "inAppSecret", "activeLevel", "icon".
    void encode(JsonStream& stream) const override;
    void decode(const JsonStream& stream) override;
};

}  // namespace kzq
