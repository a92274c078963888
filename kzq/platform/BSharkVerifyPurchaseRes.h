// The game server's verdict on BShark SMS payments sent together: the order
// ids it answers, in payment order.
#pragma once

#include <string>
#include <vector>

#include "kzq/platform/ShopVerifyPurchaseRes.h"

namespace kzq {

class BSharkVerifyPurchaseRes : public ShopVerifyPurchaseRes {
public:
    std::vector<std::string> orderIds;

    // The base's keys, then "orderIds" (an array; decoding appends).
    void encode(JsonStream& stream) const override;
    void decode(const JsonStream& stream) override;
};

}  // namespace kzq
