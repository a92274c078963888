// What a Google Play inventory query found, by sku: the products' details and
// the purchases the player owns (paid and not consumed). A sku the store
// reports twice keeps its later entry.
#pragma once

#include <map>
#include <string>

#include "kzq/platform/GooglePlayPurchase.h"
#include "kzq/platform/GooglePlaySkuDetail.h"

namespace kzq {

struct GooglePlayInventory {
    std::map<std::string, GooglePlaySkuDetail> skuDetails;
    std::map<std::string, GooglePlayPurchase> purchases;
};

}  // namespace kzq
