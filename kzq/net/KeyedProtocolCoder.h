// Protocol messages in the nested keyed layout: the type id under "type" beside
// the message's own keys. Stateless; no shared instance.
#pragma once

#include <string>

#include "kzq/net/ProtocolCoder.h"

namespace kzq {

class KeyedProtocolCoder : public ProtocolCoder {
public:
    // Replaces bytes with the message's serialised keyed tree.
    void encode(const Protocol* message, std::string& bytes) const override;
    // Null without a log line when no factory is registered for "type" (0 when
    // the key is missing); null with "error:KeyedProtocolCoder decode
    // exception" when the tree cannot be parsed or a value is too short.
    Protocol* decode(const std::string& bytes) const override;
};

}  // namespace kzq
