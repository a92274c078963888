// The logic server's reply: the version it considers current, its clock and
// the whole tuning table.
#pragma once

#include <cstdint>
#include <string>

#include "kzq/net/Protocol.h"
#include "logic/ServerConfig.h"

class S2CGetServerInfo : public kzq::Protocol {
public:
    S2CGetServerInfo();
    static kzq::Protocol* create();

    using kzq::Protocol::decode;
    using kzq::Protocol::encode;
    // "type", then "version", "serverTime" (written unsigned; read as any
    // integer from -2^31 to 2^32 - 1, kept as its low 32 bits; others make the
    // message unreadable), "serverConfig" (a nested object).
    void encode(kzq::JsonStream& stream) const override;
    void decode(const kzq::JsonStream& stream) override;

    std::string version;
    // The server's clock, seconds since the epoch.
    uint32_t serverTime = 0;
    ServerConfig serverConfig;
};
