// One coin package of the China Mobile billing shop: a product naming one of
// the billing points configured in China Mobile's SDK.
#pragma once

#include <cstdint>
#include <string>

#include "kzq/platform/ShopProduct.h"

namespace kzq {

class CMGCProduct : public ShopProduct {
public:
    // Flags, written as JSON integers 0 or 1.
    uint8_t useSms = 0;
    uint8_t isRepeated = 0;
    // The SDK's billing point.
    std::string billingIndex;

    // The product's keys, then "useSms", "isRepeated", "billingIndex".
    void encode(JsonStream& stream) const override;
    void decode(const JsonStream& stream) override;
};

}  // namespace kzq
