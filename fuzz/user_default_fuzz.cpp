// Reads arbitrary bytes as the payload of the user-default file (a count, then
// key and value streams), then every value as the string the store holds. Any
// crash, leak or sanitizer report is a bug; a payload cut short is refused.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "kzq/core/BinaryStream.h"
#include "kzq/core/BinaryStreamException.h"
#include "kzq/core/WUserDefault.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string payload(reinterpret_cast<const char*>(data), size);
    std::map<std::string, kzq::BinaryStream> entries;
    if (!kzq::WUserDefault::decodePayload(payload, entries)) return 0;
    for (auto& entry : entries) {
        entry.second.beginRead();
        std::string value;
        try {
            entry.second >> value;
        } catch (const kzq::BinaryStreamException&) {
            // A value that is no string: the store reports it and reads nothing.
        }
    }
    return 0;
}
