// Records as bytes in the nested keyed layout. Stateless; no shared instance.
#pragma once

#include <string>

#include "kzq/core/KeyedStreamObj.h"
#include "kzq/core/StreamCoder.h"

namespace kzq {

class KeyedStreamCoder : public StreamCoder {
public:
    // Replaces bytes with the record's encoding.
    void encode(const StreamObj& record, std::string& bytes) const override;
    // Reads the record from bytes. False with "error:KeyedStreamCoder decode
    // exception" when the tree cannot be parsed (the record untouched) or a
    // value is shorter than its type (the record keeps what was read).
    bool decode(const std::string& bytes, StreamObj& record) const override;
    // The same for records that derive only the keyed base.
    void encode(const KeyedStreamObj& record, std::string& bytes) const;
    bool decode(const std::string& bytes, KeyedStreamObj& record) const;
};

}  // namespace kzq
