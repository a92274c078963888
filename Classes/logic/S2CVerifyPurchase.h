// The logic server's verdict on a purchase: a result code, then the provider's
// verdict record (held by the subclass) merged into the message.
#pragma once

#include <cstdint>
#include <string>

#include "kzq/net/Protocol.h"

namespace kzq {
class ShopVerifyPurchaseRes;
}

class S2CVerifyPurchase : public kzq::Protocol {
public:
    S2CVerifyPurchase(const S2CVerifyPurchase&) = delete;
    S2CVerifyPurchase& operator=(const S2CVerifyPurchase&) = delete;

    using kzq::Protocol::decode;
    using kzq::Protocol::encode;
    // "type", "retcode", then the verdict's keys.
    void encode(kzq::JsonStream& stream) const override;
    void decode(const kzq::JsonStream& stream) override;

    const kzq::ShopVerifyPurchaseRes* getResult() const { return result_; }
    // The id of the order the verdict names (the store's order or transaction).
    virtual const std::string& getOrderId() const = 0;

    // 0: the purchase is verified; anything else refuses it.
    int32_t retcode = 0;

protected:
    // result: the subclass's own verdict record (it must outlive the message).
    S2CVerifyPurchase(int typeId, kzq::ShopVerifyPurchaseRes* result);

private:
    kzq::ShopVerifyPurchaseRes* result_;
};
