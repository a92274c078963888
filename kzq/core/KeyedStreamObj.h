// The base of records stored in the nested keyed binary layout (the save
// file): every value sits under a name, read back in any order.
#pragma once

namespace kzq {

class KeyedStream;

class KeyedStreamObj {
public:
    virtual ~KeyedStreamObj() = default;
    // Pushes the record's keys into the node.
    virtual void encode(KeyedStream& stream) const = 0;
    // Pops the record's keys from the node; a missing key leaves its field as
    // it was, a value shorter than its type throws BinaryStreamException.
    virtual void decode(const KeyedStream& stream) = 0;
};

}  // namespace kzq
