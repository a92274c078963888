#include "kzq/platform/MOLPointsCardShopConfig.h"

#include "kzq/core/JsonStream.h"

namespace kzq {

void MOLPointsCardShopConfig::encode(JsonStream& stream) const {
    stream.push("products", products).push("activeLevel", activeLevel).push("icon", icon);
}

void MOLPointsCardShopConfig::decode(const JsonStream& stream) {
    stream.pop("products", products).pop("activeLevel", activeLevel).pop("icon", icon);
}

}  // namespace kzq
