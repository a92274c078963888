// The base of records that read and write themselves as JSON objects through
// named keys of a JsonStream.
#pragma once

namespace kzq {

class JsonStream;

class JsonStreamObj {
public:
    virtual ~JsonStreamObj() = default;
    // Writes the record's keys into the stream's value.
    virtual void encode(JsonStream& stream) const = 0;
    // Reads the record's keys from the stream's value; a missing key reads as
    // the field's zero value. A refused conversion throws (the coders catch it).
    virtual void decode(const JsonStream& stream) = 0;
};

}  // namespace kzq
