/*
 * Writes and reads the shop's products, credentials and display settings under matching keys. The
 * encoded stream contains inAppSecret, so it must be kept out of logs just like the field.
 */
#include "kzq/platform/FortumoShopConfig.h"

#include "kzq/core/JsonStream.h"

namespace kzq {

void FortumoShopConfig::encode(JsonStream& stream) const {
    stream.push("products", products)
        .push("serviceId", serviceId)
        .push("inAppSecret", inAppSecret)
        .push("activeLevel", activeLevel)
        .push("icon", icon);
}

void FortumoShopConfig::decode(const JsonStream& stream) {
    stream.pop("products", products)
        .pop("serviceId", serviceId)
        .pop("inAppSecret", inAppSecret)
        .pop("activeLevel", activeLevel)
        .pop("icon", icon);
}

}  // namespace kzq
