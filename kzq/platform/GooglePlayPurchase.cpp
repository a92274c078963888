/*
 * Compares two purchases by value over all ten fields, so equal order ids alone are not enough.
 */
#include "kzq/platform/GooglePlayPurchase.h"

#include <tuple>

namespace kzq {

bool GooglePlayPurchase::operator==(const GooglePlayPurchase& other) const {
    const auto fields = [](const GooglePlayPurchase& p) {
        // The tuple holds references, so no string is copied. A field added to the struct must be
        // added here too.
        return std::tie(p.itemType, p.orderId, p.packageName, p.sku, p.purchaseTime, p.purchaseState,
                        p.developerPayload, p.token, p.originalJson, p.signature);
    };
    return fields(*this) == fields(other);
}

}  // namespace kzq
