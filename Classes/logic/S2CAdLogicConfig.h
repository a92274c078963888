// The logic server's ad rules: the player level from which ads show, then the
// scheduling record merged into the message.
#pragma once

#include <cstdint>

#include "kzq/net/Protocol.h"
#include "kzq/platform/AdLogicConfig.h"

class S2CAdLogicConfig : public kzq::Protocol {
public:
    S2CAdLogicConfig();
    static kzq::Protocol* create();

    using kzq::Protocol::decode;
    using kzq::Protocol::encode;
    // "type", "enableAdAtLevel", then the scheduling record's keys.
    void encode(kzq::JsonStream& stream) const override;
    void decode(const kzq::JsonStream& stream) override;

    int32_t enableAdAtLevel = 0;
    kzq::AdLogicConfig config;
};
