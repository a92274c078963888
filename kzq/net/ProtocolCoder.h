// Turns a whole protocol message into text or bytes and back; decoding
// creates the message of the registered class for its type id.
#pragma once

#include <string>

#include "kzq/net/Protocol.h"

namespace kzq {

class ProtocolCoder {
public:
    virtual ~ProtocolCoder() = default;
    // Replaces out with the message's encoding. A null message, or one whose
    // encode throws, leaves out as it was (logged).
    virtual void encode(const Protocol* message, std::string& out) const = 0;
    // A new message (the caller owns it) read from in, or null when in cannot
    // be read or its type id has no registered factory. Never throws.
    virtual Protocol* decode(const std::string& in) const = 0;
};

}  // namespace kzq
