// The handler of the server's error reply.
#pragma once

#include "kzq/net/Processor.h"

class S2CErrorProcessor : public kzq::Processor {
public:
    // Hands the error to LogicMan::msgError.
    void process(const void* protocol) const override;
};
