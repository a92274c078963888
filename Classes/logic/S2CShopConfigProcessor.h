// The handler of the shops' configurations (App Store and Google Play), also fed
// the built-in coin packages at start-up.
#pragma once

#include "kzq/net/Processor.h"

class S2CShopConfigProcessor : public kzq::Processor {
public:
    // Gives the configuration to the supported shop of its platform (7 App Store, 8 Google Play) and lets it activate;
    // nothing when there is none.
    void process(const void* protocol) const override;
};
