/*
 * Writes and reads a request's country code and product id; both directions must use the same two
 * keys.
 */
#include "kzq/platform/ShopServerReq.h"

#include "kzq/core/JsonStream.h"

namespace kzq {

void ShopServerReq::encode(JsonStream& stream) const {
    stream.push("countryCode", countryCode).push("productId", productId);
}

void ShopServerReq::decode(const JsonStream& stream) {
    stream.pop("countryCode", countryCode).pop("productId", productId);
}

}  // namespace kzq
