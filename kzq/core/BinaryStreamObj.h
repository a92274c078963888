// The base of records stored as raw little-endian binary: the reader reads
// exactly what the writer wrote, in the same order, with no names.
#pragma once

namespace kzq {

class BinaryStream;

class BinaryStreamObj {
public:
    virtual ~BinaryStreamObj() = default;
    // Appends the record's values to the stream.
    virtual void encode(BinaryStream& stream) const = 0;
    // Reads the record's values; a read past the end throws
    // BinaryStreamException (the coders catch it).
    virtual void decode(const BinaryStream& stream) = 0;
};

}  // namespace kzq
