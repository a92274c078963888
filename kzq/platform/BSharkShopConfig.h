// The BShark SMS shop's configuration: its coin packages in shop order and the
// merchant's BShark credentials, which come only from the game server and are
// never stored by the program nor logged.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "kzq/platform/BSharkProduct.h"
#include "kzq/platform/ShopConfig.h"

namespace kzq {

class BSharkShopConfig : public ShopConfig {
public:
    std::vector<BSharkProduct> products;
    std::string bsharkAppId;
    // A secret: never logged.
    std::string bsharkAppKey;
    int32_t activeLevel = 0;
    std::string icon;

    // Keys "products" (an array; decoding appends), "bsharkAppId",
    // "bsharkAppKey", "activeLevel", "icon".
    void encode(JsonStream& stream) const override;
    void decode(const JsonStream& stream) override;
};

}  // namespace kzq
