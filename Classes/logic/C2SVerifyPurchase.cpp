/*
 * Sends the shop's verify request as part of a server message: the head goes first, then the
 * request's keys when there is one.
 */
#include "logic/C2SVerifyPurchase.h"

#include "kzq/core/JsonStream.h"
#include "kzq/platform/ShopVerifyPurchaseReq.h"

C2SVerifyPurchase::C2SVerifyPurchase(int typeId, const kzq::ShopVerifyPurchaseReq* request)
    : C2SProto(typeId), request_(request) {}

// Both pointers name the same object, so getRequest shows what decode read. The object must
// outlive the message.
C2SVerifyPurchase::C2SVerifyPurchase(int typeId, kzq::ShopVerifyPurchaseReq* request)
    : C2SProto(typeId), request_(request), writable_(request) {}

void C2SVerifyPurchase::encode(kzq::JsonStream& stream) const {
    C2SProto::encode(stream);
    if (request_ != nullptr) stream.push(*request_);
}

void C2SVerifyPurchase::decode(const kzq::JsonStream& stream) {
    C2SProto::decode(stream);
    if (writable_ != nullptr) stream.pop(*writable_);
}
