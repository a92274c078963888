// The handler of the server's ad rules.
#pragma once

#include "kzq/net/Processor.h"

class S2CAdLogicConfigProcessor : public kzq::Processor {
public:
    // Gives the rules to kzq::AdLogicMan, then sets the level from which ads show.
    void process(const void* protocol) const override;
};
