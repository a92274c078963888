// Protocol messages as JSON text, the form the game server speaks: styled
// text out; any JSON text in, turned into the class registered for its "type".
#pragma once

#include <string>

#include "kzq/net/ProtocolCoder.h"

namespace kzq {

class JsonProtocolCoder : public ProtocolCoder {
public:
    // The shared instance.
    static const JsonProtocolCoder* getDefaultInstance();

    // Replaces text with the message's styled JSON text.
    void encode(const Protocol* message, std::string& text) const override;
    // Null without a log line when the text is not JSON or no factory is
    // registered for its "type"; null with "error:JsonProtocolCoder decode
    // exception" when a read is refused (the message made is deleted).
    Protocol* decode(const std::string& text) const override;
};

}  // namespace kzq
