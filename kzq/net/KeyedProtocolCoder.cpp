#include "kzq/net/KeyedProtocolCoder.h"

#include <memory>

#include "engine/Log.h"
#include "kzq/core/KeyedStream.h"
#include "kzq/core/KeyedStreamCoder.h"

namespace kzq {

void KeyedProtocolCoder::encode(const Protocol* message, std::string& bytes) const {
    if (message == nullptr) {
        engine::log("error:KeyedProtocolCoder::encode, null message");
        return;
    }
    KeyedStreamCoder().encode(static_cast<const KeyedStreamObj&>(*message), bytes);
}

Protocol* KeyedProtocolCoder::decode(const std::string& bytes) const {
    std::unique_ptr<Protocol> message;
    try {
        const KeyedStream stream(bytes);
        int typeId = 0;
        stream.pop("type", typeId);
        message.reset(Protocol::create(typeId));
        if (!message) return nullptr;
        // The message's decode reads "type" again, then its own keys.
        stream.pop(static_cast<KeyedStreamObj&>(*message));
        return message.release();
    } catch (...) {
        engine::log("error:KeyedProtocolCoder decode exception");
        return nullptr;
    }
}

}  // namespace kzq
