/*
 * Runs a record through a temporary BinaryStream and turns any exception into a log line. The
 * StreamObj overloads only forward to the BinaryStreamObj ones.
 */
#include "kzq/core/BinaryStreamCoder.h"

#include "engine/Log.h"
#include "kzq/core/BinaryStream.h"

namespace kzq {

void BinaryStreamCoder::encode(const StreamObj& record, std::string& bytes) const {
    // The cast selects the other overload; without it this method would call itself endlessly.
    encode(static_cast<const BinaryStreamObj&>(record), bytes);
}

bool BinaryStreamCoder::decode(const std::string& bytes, StreamObj& record) const {
    return decode(bytes, static_cast<BinaryStreamObj&>(record));
}

void BinaryStreamCoder::encode(const BinaryStreamObj& record, std::string& bytes) const {
    try {
        BinaryStream stream;
        stream << record;
        // Assigned after the whole record is written, so an exception while encoding leaves bytes
        // unchanged.
        bytes = stream.data();
    } catch (...) {
        engine::log("error:BinaryStreamCoder::encode, exception");
    }
}

bool BinaryStreamCoder::decode(const std::string& bytes, BinaryStreamObj& record) const {
    try {
        const BinaryStream stream(bytes);
        // Bytes left over after the record are ignored and still count as success.
        stream >> record;
        return true;
    } catch (...) {
        engine::log("error:BinaryStreamCoder decode exception");
        return false;
    }
}

}  // namespace kzq
