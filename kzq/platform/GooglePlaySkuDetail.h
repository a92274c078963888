// The Google Play store's details of one product, as its query gives them.
#pragma once

#include <string>

namespace kzq {

struct GooglePlaySkuDetail {
    std::string itemType;
    std::string sku;
    // The store's localized price text.
    std::string price;
    std::string priceMicros;
    std::string currency;
    std::string title;
    std::string description;
};

}  // namespace kzq
