/*
 * Puts the common request head and the shop request's keys into one JSON stream, and reads them
 * back in the same order.
 */
#include "logic/C2SBeginPurchase.h"

#include "kzq/core/JsonStream.h"
#include "kzq/platform/ShopServerReq.h"

C2SBeginPurchase::C2SBeginPurchase(int typeId, const kzq::ShopServerReq* request)
    : C2SProto(typeId), request_(request) {}

C2SBeginPurchase::C2SBeginPurchase(int typeId, kzq::ShopServerReq* request)
    : C2SProto(typeId), request_(request), writable_(request) {}

void C2SBeginPurchase::encode(kzq::JsonStream& stream) const {
    C2SProto::encode(stream);
    if (request_ != nullptr) stream.push(*request_);
}

void C2SBeginPurchase::decode(const kzq::JsonStream& stream) {
    C2SProto::decode(stream);
    // Only the non-const constructor sets writable_, so a message built on a const request reads
    // just the head.
    if (writable_ != nullptr) stream.pop(*writable_);
}
