// The handler of an ad location's configuration.
#pragma once

#include "kzq/net/Processor.h"

class S2CAdLocationConfigProcessor : public kzq::Processor {
public:
    // Hands the record to the ad registry (kzq::AdMan::addAdLocationConfig).
    void process(const void* protocol) const override;
};
