// One coin package of a shop, as the shop configuration lists it.
#pragma once

#include <cstdint>
#include <string>

#include "kzq/core/JsonStreamObj.h"

namespace kzq {

class ShopProduct : public JsonStreamObj {
public:
    // 0: coins, the only type the game credits.
    int32_t type = 0;
    // The store's product (SKU) id.
    std::string productId;
    int32_t itemId = 0;
    // Coins, hundredths of a coin.
    uint32_t quantity = 0;
    // The quantity before the package's bonus, for display.
    uint32_t originQuantity = 0;
    // Bonus percent shown with the package.
    uint32_t discount = 0;
    // Price as shown ("$4.99").
    std::string price;
    std::string currency;
    uint8_t bestValue = 0;
    uint8_t showInShop = 0;

    // Keys in field order: "type", "productId", "itemId", "quantity",
    // "originQuantity", "discount", "price", "currency", "bestValue", "showInShop".
    void encode(JsonStream& stream) const override;
    void decode(const JsonStream& stream) override;
};

}  // namespace kzq
