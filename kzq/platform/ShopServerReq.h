// A request a shop manager asks the game to send to the game server: the
// device's country and the product concerned. Providers derive their own.
#pragma once

#include <string>

#include "kzq/core/JsonStreamObj.h"

namespace kzq {

class ShopServerReq : public JsonStreamObj {
public:
    // The device's ISO country code.
    std::string countryCode;
    // The store's product (SKU) id.
    std::string productId;

    // Keys "countryCode", "productId".
    void encode(JsonStream& stream) const override;
    void decode(const JsonStream& stream) override;
};

}  // namespace kzq
