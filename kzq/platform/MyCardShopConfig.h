// The MyCard shop's configuration: its coin packages in shop order and the
// merchant's MyCard credentials, which come only from the game server and are
// never stored by the program nor logged.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "kzq/platform/MyCardProduct.h"
#include "kzq/platform/ShopConfig.h"

namespace kzq {

class MyCardShopConfig : public ShopConfig {
public:
    std::vector<MyCardProduct> products;
    std::string gameId;
    // A secret: never logged.
    std::string companySecurityKey;
    // 1: MyCard's test server.
    uint8_t isTestServer = 0;
    int32_t activeLevel = 0;
    std::string icon;

    // Keys "products" (an array; decoding appends), "gameId",
    // "companySecurityKey", "isTestServer", "activeLevel", "icon".
    void encode(JsonStream& stream) const override;
    void decode(const JsonStream& stream) override;
};

}  // namespace kzq
