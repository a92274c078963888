// The handler of the gateway's reply.
#pragma once

#include "kzq/net/Processor.h"

class S2CGetServerListProcessor : public kzq::Processor {
public:
    // Hands the reply to LogicMan::onGetServerList.
    void process(const void* protocol) const override;
};
