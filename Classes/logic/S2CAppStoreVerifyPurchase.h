// The logic server's verdict on an App Store purchase.
#pragma once

#include "kzq/platform/AppStoreVerifyPurchaseRes.h"
#include "logic/S2CVerifyPurchase.h"

class S2CAppStoreVerifyPurchase : public S2CVerifyPurchase {
public:
    S2CAppStoreVerifyPurchase();
    static kzq::Protocol* create();
    // The verdict's transaction id.
    const std::string& getOrderId() const override { return res.transactionId; }

    kzq::AppStoreVerifyPurchaseRes res;
};
