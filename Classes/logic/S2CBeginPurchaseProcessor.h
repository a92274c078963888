// The handler of a begin-purchase answer. It is not registered (such a reply cannot
// be decoded); it exists for the providers that would need it.
#pragma once

#include "kzq/net/Processor.h"

class S2CBeginPurchaseProcessor : public kzq::Processor {
public:
    // Gives the answer to the active shop of its platform (ok: retcode 0); nothing when there is none.
    void process(const void* protocol) const override;
};
