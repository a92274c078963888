// The handler of the logic server's verdicts on purchases (App Store and Google
// Play): a verdict reaches the shop only for an order this client sent.
#pragma once

#include "kzq/net/Processor.h"

class S2CVerifyPurchaseProcessor : public kzq::Processor {
public:
    // Drops a verdict without an active shop of its platform or one that answers no open order (PurchaseLedger);
    // otherwise the shop hears it (ok: retcode 0).
    void process(const void* protocol) const override;
};
