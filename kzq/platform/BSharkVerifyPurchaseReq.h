// The SMS payments of one BShark package sent to the game server together for
// verification: their order ids in payment order.
#pragma once

#include <string>
#include <vector>

#include "kzq/platform/ShopVerifyPurchaseReq.h"

namespace kzq {

class BSharkVerifyPurchaseReq : public ShopVerifyPurchaseReq {
public:
    std::vector<std::string> orderIds;

    // The base's keys, then "orderIds" (an array; decoding appends).
    void encode(JsonStream& stream) const override;
    void decode(const JsonStream& stream) override;
};

}  // namespace kzq
