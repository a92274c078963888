/*
 * Packs several messages into one, each as a string of JSON text inside the outer JSON. Both
 * directions use the default coder, so an element can itself be a list.
 */
#include "logic/S2CProtoList.h"

#include <string>

#include "kzq/core/JsonStream.h"
#include "kzq/net/JsonProtocolCoder.h"
#include "logic/MessageTypes.h"

S2CProtoList::S2CProtoList() : kzq::Protocol(kS2CProtoList) {}

kzq::Protocol* S2CProtoList::create() { return new S2CProtoList(); }

void S2CProtoList::encode(kzq::JsonStream& stream) const {
    kzq::Protocol::encode(stream);
    std::vector<std::string> texts;
    texts.reserve(protocols.size());
    for (const auto& message : protocols) {
        std::string text;
        kzq::JsonProtocolCoder::getDefaultInstance()->encode(message.get(), text);
        texts.push_back(std::move(text));
    }
    stream.push("protocols", texts);
}

void S2CProtoList::decode(const kzq::JsonStream& stream) {
    kzq::Protocol::decode(stream);
    std::vector<std::string> texts;
    stream.pop("protocols", texts);
    // Decoding adds to what is already held: with 2 messages and 3 texts, room is made for 5.
    protocols.reserve(protocols.size() + texts.size());
    for (const std::string& text : texts) {
        kzq::Protocol* message = kzq::JsonProtocolCoder::getDefaultInstance()->decode(text);
        // The unique_ptr takes ownership of the decoded message here.
        if (message != nullptr) protocols.emplace_back(message);
    }
}
