// The gateway's reply: whether to quit, whether the session goes on, and the
// logic server's address.
#pragma once

#include <cstdint>
#include <string>

#include "kzq/net/Protocol.h"

class S2CGetServerList : public kzq::Protocol {
public:
    S2CGetServerList();
    static kzq::Protocol* create();

    using kzq::Protocol::decode;
    using kzq::Protocol::encode;
    // "type", then "retcode", "quit" (an integer, its low 8 bits kept), "logicServer".
    void encode(kzq::JsonStream& stream) const override;
    void decode(const kzq::JsonStream& stream) override;

    // 0: the session goes on; anything else ends it for the run.
    int32_t retcode = 0;
    // Non-zero: the game ends.
    uint8_t quit = 0;
    // The base of the logic server's URL (scheme and host).
    std::string logicServer;
};
