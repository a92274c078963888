/*
 * Turns typed values into bytes and back over one string, data_. Fixed-width writes go through
 * writeLittleEndian, which appends at the end, and reads go through readLittleEndian, which checks
 * the room left and then moves readPos_. No type tags are stored, so a reader must ask for the
 * same types in the same order as the writer.
 */
#include "kzq/core/BinaryStream.h"

#include <cstring>
#include <utility>

#include "kzq/core/BinaryStreamException.h"

namespace kzq {

namespace {

// Copies the bit pattern; a numeric cast would turn 1.0f into 1 instead of 0x3F800000.
uint32_t floatBits(float v) {
    uint32_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    return bits;
}

uint64_t doubleBits(double v) {
    uint64_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    return bits;
}

}  // namespace

// The subtraction behind remainingBytes cannot wrap, because readPos_ never passes the end of
// data_. Comparing the remainder with n also avoids a sum that could overflow for a huge n.
size_t BinaryStream::verifyRemainingBytes(size_t n) const {
    const size_t remaining = remainingBytes();
    if (remaining < n) throw BinaryStreamException();
    return remaining;
}

// Shifts pick the bytes, lowest first, so host byte order plays no part: 0x0102 with width 2
// appends 02, then 01.
BinaryStream& BinaryStream::writeLittleEndian(uint64_t v, size_t width) {
    for (size_t i = 0; i < width; ++i) data_.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    return *this;
}

uint64_t BinaryStream::readLittleEndian(size_t width) const {
    // Must come before the loop: a throw here leaves readPos_ unmoved.
    verifyRemainingBytes(width);
    uint64_t v = 0;
    // The cast to unsigned char keeps a byte such as 0xFF from being sign-extended over the higher
    // bytes of v.
    for (size_t i = 0; i < width; ++i)
        v |= static_cast<uint64_t>(static_cast<unsigned char>(data_[readPos_ + i])) << (8 * i);
    readPos_ += width;
    return v;
}

BinaryStream& BinaryStream::operator<<(bool v) { return writeLittleEndian(v ? 1 : 0, 1); }
BinaryStream& BinaryStream::operator<<(signed char v) { return writeLittleEndian(static_cast<unsigned char>(v), 1); }
BinaryStream& BinaryStream::operator<<(unsigned char v) { return writeLittleEndian(v, 1); }
BinaryStream& BinaryStream::operator<<(short v) { return writeLittleEndian(static_cast<uint16_t>(v), 2); }
BinaryStream& BinaryStream::operator<<(unsigned short v) { return writeLittleEndian(v, 2); }
BinaryStream& BinaryStream::operator<<(int v) { return writeLittleEndian(static_cast<uint32_t>(v), 4); }
BinaryStream& BinaryStream::operator<<(unsigned int v) { return writeLittleEndian(v, 4); }
// Takes eight bytes even where long has four; the cast sign-extends, so -1 becomes eight FF bytes
// on either kind of host.
BinaryStream& BinaryStream::operator<<(long v) { return writeLittleEndian(static_cast<uint64_t>(v), 8); }
BinaryStream& BinaryStream::operator<<(unsigned long v) { return writeLittleEndian(v, 8); }
BinaryStream& BinaryStream::operator<<(long long v) { return writeLittleEndian(static_cast<uint64_t>(v), 8); }
BinaryStream& BinaryStream::operator<<(unsigned long long v) { return writeLittleEndian(v, 8); }
BinaryStream& BinaryStream::operator<<(float v) { return writeLittleEndian(floatBits(v), 4); }
BinaryStream& BinaryStream::operator<<(double v) { return writeLittleEndian(doubleBits(v), 8); }
BinaryStream& BinaryStream::operator<<(const std::string& v) {
    // "abc" becomes 03 00 00 00 61 62 63.
    writeLittleEndian(static_cast<uint32_t>(v.size()), 4);
    data_.append(v);
    return *this;
}
BinaryStream& BinaryStream::operator<<(const char* v) { return *this << std::string(v ? v : ""); }
BinaryStream& BinaryStream::operator<<(const BinaryStreamObj& record) {
    record.encode(*this);
    return *this;
}

const BinaryStream& BinaryStream::operator>>(bool& v) const {
    v = readLittleEndian(1) != 0;
    return *this;
}
// Reads eight bytes to match the write; pop would read sizeof(long), which is four on some hosts.
const BinaryStream& BinaryStream::operator>>(long& v) const {
    v = static_cast<long>(readLittleEndian(8));
    return *this;
}
const BinaryStream& BinaryStream::operator>>(unsigned long& v) const {
    v = static_cast<unsigned long>(readLittleEndian(8));
    return *this;
}
const BinaryStream& BinaryStream::operator>>(float& v) const {
    const uint32_t bits = static_cast<uint32_t>(readLittleEndian(4));
    std::memcpy(&v, &bits, sizeof v);
    return *this;
}
const BinaryStream& BinaryStream::operator>>(double& v) const {
    const uint64_t bits = readLittleEndian(8);
    std::memcpy(&v, &bits, sizeof v);
    return *this;
}
const BinaryStream& BinaryStream::operator>>(std::string& v) const {
    // Reading the length already moves readPos_ by four, so the start is kept for undoing that
    // when the bytes run short.
    const size_t start = readPos_;
    const uint64_t length = readLittleEndian(4);
    // Compared as unsigned sizes, so a length of 2^31 or more is never taken for
    // a small or negative one; a failed read consumes nothing.
    if (remainingBytes() < length) {
        readPos_ = start;
        throw BinaryStreamException();
    }
    v.append(data_, readPos_, static_cast<size_t>(length));
    readPos_ += static_cast<size_t>(length);
    return *this;
}
const BinaryStream& BinaryStream::operator>>(BinaryStreamObj& record) const {
    record.decode(*this);
    return *this;
}

// Writes the whole buffer, including bytes already read; the read position is not stored.
void BinaryStream::encode(BinaryStream& out) const { out << data_; }

void BinaryStream::decode(const BinaryStream& in) { in >> data_; }

// The positions travel with their bytes, so each stays within its own buffer.
void BinaryStream::swap(BinaryStream& other) {
    data_.swap(other.data_);
    std::swap(readPos_, other.readPos_);
}

}  // namespace kzq
