#include "kzq/net/JsonProtocolCoder.h"

#include <memory>

#include "engine/Log.h"
#include "kzq/core/JsonStream.h"
#include "kzq/core/JsonStreamCoder.h"

namespace kzq {

const JsonProtocolCoder* JsonProtocolCoder::getDefaultInstance() {
    static const JsonProtocolCoder instance;
    return &instance;
}

void JsonProtocolCoder::encode(const Protocol* message, std::string& text) const {
    if (message == nullptr) {
        engine::log("error:JsonProtocolCoder::encode, null message");
        return;
    }
    JsonStreamCoder::getDefaultInstance()->encode(static_cast<const JsonStreamObj&>(*message), text);
}

Protocol* JsonProtocolCoder::decode(const std::string& text) const {
    std::unique_ptr<Protocol> message;
    try {
        Json::Value root;
        if (!JsonStreamCoder::parse(text, root)) return nullptr;
        int typeId = 0;
        JsonStream(root).pop("type", typeId);
        message.reset(Protocol::create(typeId));
        if (!message) return nullptr;
        JsonStream(root).pop(static_cast<JsonStreamObj&>(*message));
        return message.release();
    } catch (...) {
        engine::log("error:JsonProtocolCoder decode exception");
        return nullptr;
    }
}

}  // namespace kzq
