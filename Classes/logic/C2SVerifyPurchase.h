// The request to the logic server to verify a paid purchase: the shop's verify
// request (not owned) with its keys merged into the message.
#pragma once

#include "logic/C2SProto.h"

namespace kzq {
class ShopVerifyPurchaseReq;
}

class C2SVerifyPurchase : public C2SProto {
public:
    // typeId 3 (App Store) or 4 (Google Play). A request given as const is
    // only sent; one given writable also receives what decode reads.
    C2SVerifyPurchase(int typeId, const kzq::ShopVerifyPurchaseReq* request);
    C2SVerifyPurchase(int typeId, kzq::ShopVerifyPurchaseReq* request);

    using C2SProto::decode;
    using C2SProto::encode;
    // The head's keys, then the request's keys (none without a request).
    void encode(kzq::JsonStream& stream) const override;
    void decode(const kzq::JsonStream& stream) override;

    const kzq::ShopVerifyPurchaseReq* getRequest() const { return request_; }

private:
    const kzq::ShopVerifyPurchaseReq* request_;
    kzq::ShopVerifyPurchaseReq* writable_ = nullptr;
};
