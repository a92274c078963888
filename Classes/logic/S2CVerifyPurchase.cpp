/*
 * Reads and writes a verdict as the base keys, retcode and the subclass's record, all on one
 * level.
 */
#include "logic/S2CVerifyPurchase.h"

#include "kzq/core/JsonStream.h"
#include "kzq/platform/ShopVerifyPurchaseRes.h"

// result must not be null: unlike S2CBeginPurchase, nothing here checks it.
S2CVerifyPurchase::S2CVerifyPurchase(int typeId, kzq::ShopVerifyPurchaseRes* result)
    : kzq::Protocol(typeId), result_(result) {}

void S2CVerifyPurchase::encode(kzq::JsonStream& stream) const {
    kzq::Protocol::encode(stream);
    stream.push("retcode", retcode);
    stream.push(*result_);
}

void S2CVerifyPurchase::decode(const kzq::JsonStream& stream) {
    kzq::Protocol::decode(stream);
    stream.pop("retcode", retcode);
    stream.pop(*result_);
}
