// Protocol messages as raw little-endian binary: the type id as a 4-byte
// integer first, then the message's own values. Stateless; no shared instance.
#pragma once

#include <string>

#include "kzq/net/ProtocolCoder.h"

namespace kzq {

class BinaryProtocolCoder : public ProtocolCoder {
public:
    // Replaces bytes with the message's binary encoding.
    void encode(const Protocol* message, std::string& bytes) const override;
    // Null without a log line when no factory is registered for the type id;
    // null with "error:BinaryProtocolCoder decode exception" when the bytes
    // run short (the message made is deleted).
    Protocol* decode(const std::string& bytes) const override;
};

}  // namespace kzq
