// A request to begin a purchase at the logic server: the shop's request (not
// owned) merged into the message. It has no type id of its own; nothing in the
// game builds one.
#pragma once

#include "logic/C2SProto.h"

namespace kzq {
class ShopServerReq;
}

class C2SBeginPurchase : public C2SProto {
public:
    C2SBeginPurchase(int typeId, const kzq::ShopServerReq* request);
    C2SBeginPurchase(int typeId, kzq::ShopServerReq* request);

    using C2SProto::decode;
    using C2SProto::encode;
    // The head's keys, then the request's keys (none without a request).
    void encode(kzq::JsonStream& stream) const override;
    void decode(const kzq::JsonStream& stream) override;

private:
    const kzq::ShopServerReq* request_;
    kzq::ShopServerReq* writable_ = nullptr;
};
