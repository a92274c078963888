/*
 * Moves one coin package to and from a JsonStream under ten fixed keys. encode and decode must use
 * the same key strings, or a package written by one is not read back by the other.
 */
#include "kzq/platform/ShopProduct.h"

#include "kzq/core/JsonStream.h"

namespace kzq {

void ShopProduct::encode(JsonStream& stream) const {
    stream.push("type", type)
        .push("productId", productId)
        .push("itemId", itemId)
        .push("quantity", quantity)
        .push("originQuantity", originQuantity)
        .push("discount", discount)
        .push("price", price)
        .push("currency", currency)
        .push("bestValue", static_cast<unsigned char>(bestValue))
        .push("showInShop", static_cast<unsigned char>(showInShop));
}

void ShopProduct::decode(const JsonStream& stream) {
    unsigned char best = 0;
    unsigned char show = 0;
    stream.pop("type", type)
        .pop("productId", productId)
        .pop("itemId", itemId)
        .pop("quantity", quantity)
        .pop("originQuantity", originQuantity)
        .pop("discount", discount)
        .pop("price", price)
        .pop("currency", currency)
        .pop("bestValue", best)
        .pop("showInShop", show);
    // The two flags pass through locals that start at 0, so each decode assigns both members
    // whatever they held before.
    bestValue = best;
    showInShop = show;
}

}  // namespace kzq
