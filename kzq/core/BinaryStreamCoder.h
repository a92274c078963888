// Records as bytes in raw little-endian binary. Stateless; no shared instance.
#pragma once

#include <string>

#include "kzq/core/BinaryStreamObj.h"
#include "kzq/core/StreamCoder.h"

namespace kzq {

class BinaryStreamCoder : public StreamCoder {
public:
    // Replaces bytes with the record's encoding.
    void encode(const StreamObj& record, std::string& bytes) const override;
    // Reads the record from bytes. False with "error:BinaryStreamCoder decode
    // exception" when the bytes run short; the record keeps what was read.
    bool decode(const std::string& bytes, StreamObj& record) const override;
    // The same for records that derive only the binary base.
    void encode(const BinaryStreamObj& record, std::string& bytes) const;
    bool decode(const std::string& bytes, BinaryStreamObj& record) const;
};

}  // namespace kzq
