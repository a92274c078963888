// A raw little-endian byte buffer with typed writes (appended at the end) and
// typed reads (from a read position, never removing bytes), whatever the host.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "kzq/core/BinaryStreamObj.h"

namespace kzq {

// Encodings: bool 1 byte (any non-zero byte reads true); signed/unsigned char
// 1 byte; short 2; int 4; long long and long (int64_t) 8; float and double
// IEEE 754 bits in 4 and 8 bytes; a string as an unsigned 32-bit length and
// its bytes, no terminator; a record as whatever its encode writes, unframed.
// A read that would run past the end throws BinaryStreamException and leaves
// the read position where it was.
class BinaryStream : public BinaryStreamObj {
public:
    BinaryStream() = default;
    // A stream over a copy of initial, read position 0.
    explicit BinaryStream(const std::string& initial) : data_(initial) {}

    // The bytes written so far, or given to the constructor.
    const std::string& data() const { return data_; }
    // Moves the read position back to the first byte.
    void beginRead() const { readPos_ = 0; }
    // Bytes from the read position to the end.
    size_t remainingBytes() const { return data_.size() - readPos_; }
    // The remaining count when at least n bytes remain; else throws
    // BinaryStreamException.
    size_t verifyRemainingBytes(size_t n) const;

    BinaryStream& operator<<(bool v);
    BinaryStream& operator<<(signed char v);
    BinaryStream& operator<<(unsigned char v);
    BinaryStream& operator<<(short v);
    BinaryStream& operator<<(unsigned short v);
    BinaryStream& operator<<(int v);
    BinaryStream& operator<<(unsigned int v);
    BinaryStream& operator<<(long v);
    BinaryStream& operator<<(unsigned long v);
    BinaryStream& operator<<(long long v);
    BinaryStream& operator<<(unsigned long long v);
    BinaryStream& operator<<(float v);
    BinaryStream& operator<<(double v);
    BinaryStream& operator<<(const std::string& v);
    // Written as a string, without the terminator; null writes the empty string.
    BinaryStream& operator<<(const char* v);
    // Calls the record's encode with this stream.
    BinaryStream& operator<<(const BinaryStreamObj& record);

    const BinaryStream& operator>>(bool& v) const;
    const BinaryStream& operator>>(signed char& v) const { return pop(v); }
    const BinaryStream& operator>>(unsigned char& v) const { return pop(v); }
    const BinaryStream& operator>>(short& v) const { return pop(v); }
    const BinaryStream& operator>>(unsigned short& v) const { return pop(v); }
    const BinaryStream& operator>>(int& v) const { return pop(v); }
    const BinaryStream& operator>>(unsigned int& v) const { return pop(v); }
    const BinaryStream& operator>>(long& v) const;
    const BinaryStream& operator>>(unsigned long& v) const;
    const BinaryStream& operator>>(long long& v) const { return pop(v); }
    const BinaryStream& operator>>(unsigned long long& v) const { return pop(v); }
    const BinaryStream& operator>>(float& v) const;
    const BinaryStream& operator>>(double& v) const;
    // Appends the string's bytes to v (v is not cleared first).
    const BinaryStream& operator>>(std::string& v) const;
    // Calls the record's decode with this stream.
    const BinaryStream& operator>>(BinaryStreamObj& record) const;

    // Reads one fixed-width integer (1, 2, 4 or 8 bytes, little-endian).
    template <class T>
    const BinaryStream& pop(T& v) const {
        static_assert(sizeof(T) == 1 || sizeof(T) == 2 || sizeof(T) == 4 || sizeof(T) == 8, "fixed-width integer");
        v = static_cast<T>(readLittleEndian(sizeof(T)));
        return *this;
    }

    // Writes data into out as a string (length and bytes).
    void encode(BinaryStream& out) const override;
    // Reads a string from in and appends it to data.
    void decode(const BinaryStream& in) override;
    // Exchanges the bytes and the read positions.
    void swap(BinaryStream& other);

private:
    BinaryStream& writeLittleEndian(uint64_t v, size_t width);
    uint64_t readLittleEndian(size_t width) const;

    std::string data_;
    // Reads through const operations move it.
    mutable size_t readPos_ = 0;
};

}  // namespace kzq
