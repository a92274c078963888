// The logic server's verdict on a Google Play purchase.
#pragma once

#include "kzq/platform/GooglePlayVerifyPurchaseRes.h"
#include "logic/S2CVerifyPurchase.h"

class S2CGooglePlayVerifyPurchase : public S2CVerifyPurchase {
public:
    S2CGooglePlayVerifyPurchase();
    static kzq::Protocol* create();
    // The verdict's order id.
    const std::string& getOrderId() const override { return res.orderId; }

    kzq::GooglePlayVerifyPurchaseRes res;
};
