// The envelope's record forms: a keyed record stored in and read from a file.
#include <exception>

#include "kzq/core/BinaryStreamException.h"
#include "kzq/core/CommonUtils.h"
#include "kzq/core/KeyedStream.h"
#include "kzq/core/KeyedStreamObj.h"

namespace kzq {

bool CommonUtils::saveObjectToFile(const std::string& path, const KeyedStreamObj& record, const std::string& key,
                                   unsigned char offset, unsigned char mask, bool compress) {
    KeyedStream stream;
    try {
        stream.push(record);
    } catch (const std::exception&) {
        return false;
    }
    return saveDataToFile(path, stream.data(), key, offset, mask, compress);
}

bool CommonUtils::loadObjectFromFile(const std::string& path, KeyedStreamObj& record, const std::string& key,
                                     unsigned char offset, unsigned char mask, bool compress) {
    std::string payload;
    if (!loadDataFromFile(path, payload, key, offset, mask, compress)) return false;
    try {
        const KeyedStream stream(payload);
        stream.pop(record);
    } catch (const std::exception&) {
        // A tree that does not parse or a value shorter than its type.
        return false;
    }
    return true;
}

}  // namespace kzq
