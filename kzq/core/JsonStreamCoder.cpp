#include "kzq/core/JsonStreamCoder.h"

#include <memory>

#include "engine/Log.h"
#include "kzq/core/JsonStream.h"

namespace kzq {

const JsonStreamCoder* JsonStreamCoder::getDefaultInstance() {
    static const JsonStreamCoder instance;
    return &instance;
}

void JsonStreamCoder::encode(const StreamObj& record, std::string& text) const {
    encode(static_cast<const JsonStreamObj&>(record), text);
}

bool JsonStreamCoder::decode(const std::string& text, StreamObj& record) const {
    return decode(text, static_cast<JsonStreamObj&>(record));
}

void JsonStreamCoder::encode(const JsonStreamObj& record, std::string& text) const {
    try {
        Json::Value root;
        JsonStream(root).push(record);
        text = root.toStyledString();
    } catch (...) {
        engine::log("error:JsonStreamCoder::encode, exception");
    }
}

bool JsonStreamCoder::decode(const std::string& text, JsonStreamObj& record) const {
    try {
        Json::Value root;
        if (!parse(text, root)) return false;
        JsonStream(root).pop(record);
        return true;
    } catch (...) {
        engine::log("error:JsonStreamCoder decode exception");
        return false;
    }
}

bool JsonStreamCoder::parse(const std::string& text, Json::Value& root) {
    // The builder's defaults keep comments and accept any value at the top.
    static const Json::CharReaderBuilder builder;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    return reader->parse(text.data(), text.data() + text.size(), &root, nullptr);
}

}  // namespace kzq
