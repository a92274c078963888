// One ad location's configuration from the logic server, its keys merged into
// the message.
#pragma once

#include "kzq/net/Protocol.h"
#include "kzq/platform/AdLocationConfig.h"

class S2CAdLocationConfig : public kzq::Protocol {
public:
    S2CAdLocationConfig();
    static kzq::Protocol* create();

    using kzq::Protocol::decode;
    using kzq::Protocol::encode;
    // "type", then the location record's keys.
    void encode(kzq::JsonStream& stream) const override;
    void decode(const kzq::JsonStream& stream) override;

    kzq::AdLocationConfig config;
};
