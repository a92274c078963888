// The handler of a list of replies: each one goes to its own processor.
#pragma once

#include "kzq/net/Processor.h"

class S2CProtoListProcessor : public kzq::Processor {
public:
    // Runs the processor of each record in list order; a record without one is logged and skipped.
    void process(const void* protocol) const override;
};
