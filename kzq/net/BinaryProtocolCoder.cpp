#include "kzq/net/BinaryProtocolCoder.h"

#include <memory>

#include "engine/Log.h"
#include "kzq/core/BinaryStream.h"
#include "kzq/core/BinaryStreamCoder.h"

namespace kzq {

void BinaryProtocolCoder::encode(const Protocol* message, std::string& bytes) const {
    if (message == nullptr) {
        engine::log("error:BinaryProtocolCoder::encode, null message");
        return;
    }
    BinaryStreamCoder().encode(static_cast<const BinaryStreamObj&>(*message), bytes);
}

Protocol* BinaryProtocolCoder::decode(const std::string& bytes) const {
    std::unique_ptr<Protocol> message;
    try {
        const BinaryStream stream(bytes);
        int typeId = 0;
        stream >> typeId;
        message.reset(Protocol::create(typeId));
        if (!message) return nullptr;
        // The message's decode reads the type again, then its own values.
        stream.beginRead();
        stream >> static_cast<BinaryStreamObj&>(*message);
        return message.release();
    } catch (...) {
        engine::log("error:BinaryProtocolCoder decode exception");
        return nullptr;
    }
}

}  // namespace kzq
