/*
 * Turns keyed records into bytes and back through a temporary KeyedStream, and ends any exception
 * on the way in a log line.
 */
#include "kzq/core/KeyedStreamCoder.h"

#include "engine/Log.h"
#include "kzq/core/KeyedStream.h"

namespace kzq {

void KeyedStreamCoder::encode(const StreamObj& record, std::string& bytes) const {
    // KeyedStreamObj has no base, so this is an upcast; it selects the keyed overload instead of
    // calling this one again.
    encode(static_cast<const KeyedStreamObj&>(record), bytes);
}

bool KeyedStreamCoder::decode(const std::string& bytes, StreamObj& record) const {
    return decode(bytes, static_cast<KeyedStreamObj&>(record));
}

void KeyedStreamCoder::encode(const KeyedStreamObj& record, std::string& bytes) const {
    try {
        KeyedStream stream;
        stream.push(record);
        // Assigned last, so bytes keeps its old content when push throws.
        bytes = stream.data();
    } catch (...) {
        engine::log("error:KeyedStreamCoder::encode, exception");
    }
}

bool KeyedStreamCoder::decode(const std::string& bytes, KeyedStreamObj& record) const {
    try {
        const KeyedStream stream(bytes);
        stream.pop(record);
        return true;
    } catch (...) {
        engine::log("error:KeyedStreamCoder decode exception");
        return false;
    }
}

}  // namespace kzq
