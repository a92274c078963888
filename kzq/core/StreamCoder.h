// Turns a whole record into text or bytes and back, in one of the three
// layouts. Implementations are stateless and usable from any thread.
#pragma once

#include <string>

#include "kzq/core/StreamObj.h"

namespace kzq {

class StreamCoder {
public:
    virtual ~StreamCoder() = default;
    // Replaces out with the record's encoding; out is left as it was if the
    // record's encode throws (logged).
    virtual void encode(const StreamObj& record, std::string& out) const = 0;
    // Reads the record from in. False (logged) when a read fails; the record
    // keeps the fields read before the failure. Never throws.
    virtual bool decode(const std::string& in, StreamObj& record) const = 0;
};

}  // namespace kzq
