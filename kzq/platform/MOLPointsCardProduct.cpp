#include "kzq/platform/MOLPointsCardProduct.h"

#include "kzq/core/JsonStream.h"

namespace kzq {

void MOLPointsCardProduct::encode(JsonStream& stream) const {
    ShopProduct::encode(stream);
    stream.push("description", description).push("priceInFractionUnit", priceInFractionUnit);
}

void MOLPointsCardProduct::decode(const JsonStream& stream) {
    ShopProduct::decode(stream);
    stream.pop("description", description).pop("priceInFractionUnit", priceInFractionUnit);
}

}  // namespace kzq
