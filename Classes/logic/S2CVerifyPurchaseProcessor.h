// The handler of the logic server's verdicts on purchases (App Store and Google
// Play): a verdict reaches the shop only for an order this client sent.
#pragma once

#include "kzq/net/Processor.h"

class S2CVerifyPurchaseProcessor : public kzq::Processor {
public:
    // Drops a verdict without an active shop of its platform or one for an
    // order this client never sent (PurchaseLedger); otherwise the shop hears
    // it (ok: retcode 0), and always as verified for an order credited before.
    void process(const void* protocol) const override;
};
