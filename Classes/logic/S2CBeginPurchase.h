// The logic server's answer to a begin-purchase request: a result code, then
// the provider's answer (not owned) merged. It has no type id of its own and
// is not registered, so such a reply cannot be decoded; nothing builds one.
#pragma once

#include <cstdint>

#include "kzq/net/Protocol.h"

namespace kzq {
class ShopBeginPurchaseRes;
}

class S2CBeginPurchase : public kzq::Protocol {
public:
    S2CBeginPurchase(int typeId, kzq::ShopBeginPurchaseRes* result);
    S2CBeginPurchase(const S2CBeginPurchase&) = delete;
    S2CBeginPurchase& operator=(const S2CBeginPurchase&) = delete;

    using kzq::Protocol::decode;
    using kzq::Protocol::encode;
    // "type", "retcode", then the answer's keys (none without one).
    void encode(kzq::JsonStream& stream) const override;
    void decode(const kzq::JsonStream& stream) override;

    const kzq::ShopBeginPurchaseRes* getResult() const { return result_; }

    int32_t retcode = 0;

private:
    kzq::ShopBeginPurchaseRes* result_;
};
