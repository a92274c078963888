/*
 * Reads and writes a reply whose provider record is optional and belongs to someone else.
 */
#include "logic/S2CBeginPurchase.h"

#include "kzq/core/JsonStream.h"
#include "kzq/platform/ShopBeginPurchaseRes.h"

S2CBeginPurchase::S2CBeginPurchase(int typeId, kzq::ShopBeginPurchaseRes* result)
    : kzq::Protocol(typeId), result_(result) {}

void S2CBeginPurchase::encode(kzq::JsonStream& stream) const {
    kzq::Protocol::encode(stream);
    stream.push("retcode", retcode);
    // With a null result_ the message holds just the base keys and retcode; decode skips the
    // record likewise.
    if (result_ != nullptr) stream.push(*result_);
}

void S2CBeginPurchase::decode(const kzq::JsonStream& stream) {
    kzq::Protocol::decode(stream);
    stream.pop("retcode", retcode);
    if (result_ != nullptr) stream.pop(*result_);
}
