// A paid Google Play purchase the shop still holds: waiting for the game
// server's verdict, then for its consumption at the store. Kept, with the
// product as it was sold, in the shop's file in the save folder until the
// store has consumed it.
#pragma once

#include "kzq/core/JsonStreamObj.h"
#include "kzq/platform/GooglePlayProduct.h"
#include "kzq/platform/GooglePlayPurchase.h"

namespace kzq {

class GooglePlayPendingPurchase : public JsonStreamObj {
public:
    GooglePlayPurchase purchase;
    // The product as configured when it was paid: what a verdict credits once
    // a new configuration has taken the product out of the list.
    GooglePlayProduct product;
    // The server has verified it: only its consumption is left.
    bool verified = false;

    // Not kept: a verify request or a consumption is under way in this run,
    // and whether its payment has been reported in this run.
    bool verifying = false;
    bool consuming = false;
    bool paymentReported = false;

    // The purchase's ten fields under their names ("itemType" ... "signature"),
    // "product" (the product record) and "verified".
    void encode(JsonStream& stream) const override;
    void decode(const JsonStream& stream) override;
};

}  // namespace kzq
