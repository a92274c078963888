// The handler of the logic server's info reply.
#pragma once

#include "kzq/net/Processor.h"

class S2CGetServerInfoProcessor : public kzq::Processor {
public:
    // Hands the reply to LogicMan::onGetServerInfo.
    void process(const void* protocol) const override;
};
