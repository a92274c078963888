// A whole file's bytes as one owned buffer; "null" data holds no bytes.
// Reading operations hand it out by value; an empty read and a failed read look the same.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Data {
public:
    Data() = default;
    // Takes the bytes over.
    explicit Data(std::vector<uint8_t> bytes) : bytes_(std::move(bytes)) {}

    // The first byte, or null when the data holds no bytes.
    const uint8_t* getBytes() const { return bytes_.empty() ? nullptr : bytes_.data(); }
    uint8_t* getBytes() { return bytes_.empty() ? nullptr : bytes_.data(); }
    // Number of bytes held.
    size_t getSize() const { return bytes_.size(); }
    // True when no bytes are held (nothing was read, or the file was empty).
    bool isNull() const { return bytes_.empty(); }

    // Replaces the contents with a copy of size bytes at bytes (null or 0 clears).
    void copy(const uint8_t* bytes, size_t size);
    // Drops the bytes.
    void clear() { bytes_.clear(); }
    // The buffer itself, for in-place transformations that may change the size.
    std::vector<uint8_t>& buffer() { return bytes_; }
    const std::vector<uint8_t>& buffer() const { return bytes_; }

private:
    std::vector<uint8_t> bytes_;
};

}  // namespace engine
