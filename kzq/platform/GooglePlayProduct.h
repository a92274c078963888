// One coin package of the Google Play shop: a product with the store's item kind.
#pragma once

#include <string>

#include "kzq/platform/ShopProduct.h"

namespace kzq {

class GooglePlayProduct : public ShopProduct {
public:
    // "inapp" for a consumable package, "subs" for a subscription.
    std::string skuType;

    // The product's keys, then "skuType".
    void encode(JsonStream& stream) const override;
    void decode(const JsonStream& stream) override;
};

}  // namespace kzq
