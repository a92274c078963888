// The server's error reply: 1 a message error shown to the player, 2 the
// client must be updated.
#pragma once

#include <cstdint>

#include "kzq/net/Protocol.h"

class S2CError : public kzq::Protocol {
public:
    static constexpr int32_t kMessageError = 1;
    static constexpr int32_t kForceUpdate = 2;

    S2CError();
    // A new reply with every field 0 (the caller owns it).
    static kzq::Protocol* create();

    using kzq::Protocol::decode;
    using kzq::Protocol::encode;
    // "type", then "error".
    void encode(kzq::JsonStream& stream) const override;
    void decode(const kzq::JsonStream& stream) override;

    int32_t error = 0;
};
